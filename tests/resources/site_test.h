/*
 * Gives download tests a small package on disk, a server that can misbehave, and helpers that wait
 * for loads. Ship and Publish write the same kind of release tree to the package and to the
 * server, so a test creates a difference by calling one with another version or other bytes. Start
 * then restarts the game on the data already on the device, and loads answer through Await.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "resources/resmgr_native.h"
#include "resources/resource_events.h"
#include "support/resources_test.h"
#include "support/unruly_server.h"

namespace lanefall {

// A tiny package of the test's own, and a server that it controls. Nothing is loaded until `Start`.
class SiteTest : public ResourcesTest {
 protected:
  using Fault = UnrulyServer::Fault;
  using Files = std::map<std::string, std::string>;

  static constexpr auto kTable = "Tables/Prices.txt";
  // The same table under its group's folder, as Tree keys it.
  static constexpr auto kServedTable = "config-182/Tables/Prices.txt";
  static constexpr auto kConfigList = "config-182.ver.txt";

  // Package and server begin with the same release, so nothing is newer on the server until a test
  // publishes it.
  SiteTest() {
    settings.package = temp.Path() / "package";
    settings.server = server.Address();
    settings.device.network = Reachability::Wifi;
    Ship(1, {{kTable, "shipped"}});
    Publish(1, {{kTable, "shipped"}});
  }

  void OnStarted() override {
    ConnectResources();
    // Both lists hold only what was reported since the latest start.
    toasts.clear();
    results.clear();
    Shared<ResourceEvents>().onToast.Bind(&owner,
                                          [this](const std::string& text, float) { toasts.push_back(text); });
    Shared<ResourceEvents>().onDownloadResult.Bind(&owner,
                                                   [this](bool result) { results.push_back(result); });
  }

  // Starts the game anew on the same data. Answers whether its configuration is usable.
  bool Start() {
    Restart();
    return LoadConfiguration();
  }

  // Files of an earlier call that the new tree does not name stay in the package.
  void Ship(int ver, const Files& config, const Files& resources = {}) {
    for (const auto& [path, bytes] : Tree(ver, config, resources))
      ReplaceFile(settings.package / path, bytes);
  }
  void Publish(int ver, const Files& config, const Files& resources = {}) {
    for (const auto& [path, bytes] : Tree(ver, config, resources)) server.Serve(path, bytes);
  }
  void PublishResources(const Files& resources) { Publish(2, {{kTable, "shipped"}}, resources); }

  std::filesystem::path Cached(const std::string& path) const { return settings.data / "vercache" / path; }

  std::string Table(std::string_view name = kTable) {
    const std::string* text = ResourceManager::Instance().LoadText(name);
    return text ? *text : "(none)";
  }

  // Runs frames until the load that `start` begins has answered.
  template <class T, class Load>
  T Await(Load start) {
    // The optional tells a load that answered null from one that has not answered.
    std::optional<T> answer;
    // Declared after the answer, so it is destroyed first; the callback writes to that local and
    // is tied to this listener.
    Object listener;
    start(Owned(&listener, [&](T result) { answer = result; }));
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << "the load never answered";
    return answer.value_or(T());
  }
  std::string LoadText(std::string_view name) {
    const auto* text =
        Await<const std::string*>([&](auto answer) { ResourceManager::Instance().LoadText(name, answer); });
    return text ? *text : "(none)";
  }

  UnrulyServer server;
  Object owner;
  std::vector<std::string> toasts;
  std::vector<bool> results;

  // The files of a release, lists included, by their paths on the server.
  static Files Tree(int ver, const Files& config, const Files& resources) {
    Files tree;
    std::string index = fmt::format("Ver:{}\n", ver);
    for (const auto& [group, files] : {std::pair("config-182", config), std::pair("resources", resources)}) {
      std::string list = fmt::format("Ver:{}|FileCount:{}\n", ver, files.size());
      for (const auto& [name, bytes] : files) {
        list += fmt::format("{}|{}|{}\n", name, FileHash(bytes), bytes.size());
        tree[fmt::format("{}/{}", group, name)] = bytes;
      }
      // The index holds the hash of the finished list, so this follows the loop. The list's first
      // line carries the version, so a new version changes the hash even when the files are the
      // same.
      index += fmt::format("{}|{}|{}\n", group, FileHash(list), files.size());
      tree[fmt::format("{}.ver.txt", group)] = list;
    }
    tree["allver-182.ver.txt"] = index;
    return tree;
  }
};

}  // namespace lanefall
