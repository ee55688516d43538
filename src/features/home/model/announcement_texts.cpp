#include "features/home/model/announcement_texts.h"

#include <QRegularExpression>

namespace vesk {
namespace {

// Any value as its text, and a missing one as the empty text.
QString textField(const Json& announcement, std::string_view name) {
  return toText(field(announcement, name)).trimmed();
}

const QStringList& russianBody() {
  static const QStringList lines{
      "• Более 60 выделенных узлов по всему миру проверяются в реальном времени. Проверьте актуальный пинг "
      "во "
      "вкладке «Узлы».",
      "• Для повседневного использования рекомендуем режим «По правилам · Умная маршрутизация».",
      "• Если отдельное приложение не открывается, переключитесь на «Глобальный» режим или напишите в "
      "«Аккаунт "
      "-> Поддержка»."};
  return lines;
}

const QStringList& persianBody() {
  static const QStringList lines{
      "• بیش از ۶۰ سرور اختصاصی جهانی بهصورت لحظهای پایش میشوند. وضعیت و تأخیر سرورها را در بخش «سرورها» "
      "ببینید.",
      "• برای استفاده روزانه حالت «قانونمند · مسیریابی هوشمند» پیشنهاد میشود.",
      "• در صورت باز نشدن یک برنامه خاص، موقتاً به حالت «سراسری» تغییر دهید یا از بخش «حساب من -> پشتیبانی» "
      "پیام دهید."};
  return lines;
}

// The steps that Chinese and English share, after a language's own text has had its say.
QString chineseOrEnglish(const QString& chinese, const QString& english, const QString& lang) {
  if (lang != "zh" && !english.isEmpty()) return english;
  return chinese.isEmpty() ? english : chinese;
}

}  // namespace

QString announcementTitle(const Json& announcement, const QString& lang) {
  const QString english = textField(announcement, "title_en");
  if (lang == "ru") {
    if (const QString own = textField(announcement, "title_ru"); !own.isEmpty()) return own;
    static const QRegularExpression pattern(R"(^(\d+\+)\s+global dedicated nodes online)");
    if (const auto match = pattern.match(english); match.hasMatch())
      return match.captured(1) + " выделенных узлов онлайн · Умная маршрутизация готова";
  } else if (lang == "fa") {
    if (const QString own = textField(announcement, "title_fa"); !own.isEmpty()) return own;
    static const QRegularExpression pattern(R"(^(\d+)\+\s+global dedicated nodes online)");
    if (const auto match = pattern.match(english); match.hasMatch())
      return "بیش از " + match.captured(1) + " سرور اختصاصی جهانی آنلاین · مسیریابی هوشمند آماده است";
  }
  return chineseOrEnglish(textField(announcement, "title"), english, lang);
}

QString announcementContent(const Json& announcement, const QString& lang) {
  const QString english = textField(announcement, "content_en");
  const bool builtIn = english.contains("global dedicated nodes are monitored in real time");
  if (lang == "ru") {
    if (const QString own = textField(announcement, "content_ru"); !own.isEmpty()) return own;
    if (builtIn) return russianBody().join('\n');
  } else if (lang == "fa") {
    if (const QString own = textField(announcement, "content_fa"); !own.isEmpty()) return own;
    if (builtIn) return persianBody().join('\n');
  }
  return chineseOrEnglish(textField(announcement, "content"), english, lang);
}

bool isPinned(const Json& announcement) {
  return field(announcement, "is_pinned") == Json(true);
}

const QList<Json>& builtInAnnouncements() {
  static const QList<Json> list{Json{
      {"id", 0},
      {"title", "全平台 60+ 专线节点实时巡检在线 · 智能分流已就绪"},
      {"content",
       QStringList{
           "• 全球 60+ 专线节点已开启实时健康巡检，您可以在「线路」页查看全部节点的实时在线状态与延迟。",
           "• 日常使用建议选择「规则 · 智能分流」模式，国内应用直连不减速，海外网站高速走代理。",
           "• 如遇个别应用无法访问，可临时切换为「全局」模式或在「我的 -> 在线客服」直接留言咨询。"}
           .join('\n')},
      {"title_en", "60+ global dedicated nodes online · Smart routing ready"},
      {"content_en",
       QStringList{
           "• 60+ global dedicated nodes are monitored in real time. Check live node latency on the Nodes "
           "tab.",
           "• We recommend \"Rule · Smart Routing\" for daily use so local apps connect directly and global "
           "sites go through proxy.",
           "• If a specific app cannot connect, switch to \"Global\" mode or contact support in Account -> "
           "Online Support."}
           .join('\n')},
      {"title_ru", "60+ выделенных узлов онлайн · Умная маршрутизация готова"},
      {"content_ru", russianBody().join('\n')},
      {"title_fa", "بیش از ۶۰ سرور اختصاصی جهانی آنلاین · مسیریابی هوشمند آماده است"},
      {"content_fa", persianBody().join('\n')}}};
  return list;
}

}  // namespace vesk
