#pragma once

#include "core/singleton.h"

// Names that are set aside, and that no feature uses at present.
namespace lanefall::inline core {

class TableMgr : public Singleton<TableMgr> {};
class SongPackageMgr : public Singleton<SongPackageMgr> {};
class UserInfoMgr : public Singleton<UserInfoMgr> {};
class PopWndMgr : public Singleton<PopWndMgr> {};

namespace EMessageType {

inline constexpr auto GameOver = "GameOver";
inline constexpr auto RefreshHP = "RefreshHP";
inline constexpr auto RefreshScore = "RefreshScore";
inline constexpr auto ToSettlementWnd = "ToSettlementWnd";

}  // namespace EMessageType

}  // namespace lanefall::inline core
