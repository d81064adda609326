/*
 * Looks the language up in a fixed table and joins its two sentences into one text with a line
 * break.
 */
#include "screens/home/loading/headphone_notice.h"

#include <fmt/format.h>

namespace lanefall::inline screens {
namespace {

// The views point at string literals, which last for the whole run, so the table owns no memory.
struct Notice {
  std::string_view language, first, second;
};

// English comes first, as the fallback.
constexpr Notice kNotices[] = {
    {"English", "This is a music game.", "Please wear the headphones."},
    {"Arabic", "هذه لعبة موسيقية.", "يرجى ارتداء سماعات الرأس."},
    {"German", "Dies ist ein Musikspiel.", "Bitte tragen Sie die Kopfhörer."},
    {"Spanish", "Este es un juego de música.", "Por favor, use los auriculares."},
    {"French", "Il s'agit d'un jeu musical.", "Veuillez porter les écouteurs."},
    {"Indonesian", "Ini adalah permainan musik.", "Silakan pakai headphone."},
    {"Italian", "Questo è un gioco musicale.", "Si prega di indossare le cuffie."},
    {"Japanese", "これは音楽ゲームです。", "ヘッドホンを着用してください"},
    {"Korean", "이것은 음악 게임입니다.", "헤드폰을 착용하십시오."},
    {"Portuguese", "Este é um jogo de música.", "Por favor, use os auscultadores."},
    {"Russian", "Это музыкальная игра.", "Пожалуйста, наденьте наушники."},
    {"Thai", "นี่คือเกมเพลง", "โปรดสวมหูฟังเพื่อประสบการณ์ที่ดีที่สุด"},
    {"Vietnamese", "Đây là một trò chơi âm nhạc.", "Vui lòng đeo tai nghe."},
    {"ChineseSimplified", "这是一个音乐游戏。", "请佩戴耳机进行游戏。"},
    {"ChineseTraditional", "這是一個音樂遊戲。", "請佩戴耳機進行遊戲。"},
    {"Turkish", "Bu bir müzik oyunu.", "Lütfen kulaklıkları takın."},
    {"Hindi", "यह एक संगीत का खेल है।", "कृपया हेडफ़ोन पहनें।"},
};

}  // namespace

std::string HeadphoneNotice(std::string_view language) {
  // The match is exact and minds the case: `German` finds its row, while `german` does not and
  // gets English.
  const auto found = std::ranges::find(kNotices, language, &Notice::language);
  // The fallback is taken by position, so a row put above English would become the text for every
  // unknown language.
  const Notice& notice = found == std::end(kNotices) ? kNotices[0] : *found;
  return fmt::format("{}\n{}", notice.first, notice.second);
}

}  // namespace lanefall::inline screens
