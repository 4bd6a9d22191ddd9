#include "pendant/frame/tab_bar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "pendant/kit/look.h"

namespace {

constexpr int kWidth = 60;
constexpr int kTabHeight = 59;
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 20;
constexpr int kTextMargin = 2;

/// A plug-in may name its tab at any length. A name wider than the tab is broken after the words that fit, with a
/// smaller icon above the two lines; what the second line cannot hold ends in an ellipsis.
QString fitted(const QString& name, const QFontMetrics& metrics) {
  const int room = kWidth - 2 * kTextMargin;
  if (metrics.horizontalAdvance(name) <= room) return name;
  const QStringList words = name.split(' ', Qt::SkipEmptyParts);
  QString first;
  int taken = 0;
  for (; taken < words.size(); ++taken) {
    const QString longer = first.isEmpty() ? words[taken] : first + ' ' + words[taken];
    if (metrics.horizontalAdvance(longer) > room) break;
    first = longer;
  }
  if (first.isEmpty()) return metrics.elidedText(name, Qt::ElideRight, room);
  return first + '\n' + metrics.elidedText(words.mid(taken).join(' '), Qt::ElideRight, room);
}

}  // namespace

TabBar::TabBar(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setFixedWidth(kWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

Caption TabBar::caption(Tab tab) {
  const auto icon = [](const char* name) { return QIcon(QString(":/assets/icons/%1_24px.svg").arg(name)); };
  switch (tab) {
    case Tab::Program: return {icon("action/ic_code"), tr("Program")};
    case Tab::App: return {icon("navigation/ic_apps"), tr("App")};
    case Tab::Variables: return {icon("image/ic_tune"), tr("Variables")};
    case Tab::Io: return {icon("action/ic_compare_arrows"), tr("I/O")};
    case Tab::Robot: return {icon("action/ic_robot"), tr("Robot")};
    case Tab::Monitor: return {icon("hardware/ic_computer"), tr("Monitor")};
    case Tab::Jogging: return {icon("communication/ic_call_split"), tr("Jogging")};
    case Tab::Settings: return {icon("action/ic_settings"), tr("Settings")};
    case Tab::Plugin: break;
  }
  return {icon("action/ic_view_module"), {}};
}

void TabBar::updateTabs(const QList<Tab>& tabs, const std::optional<Caption>& plugin) {
  const Tab before = currentTab();
  {
    const QSignalBlocker quiet(this);
    clear();
    for (const Tab tab : tabs) {
      if (tab != Tab::Plugin) {
        addTab(tab, caption(tab));
      } else if (plugin) {
        addTab(tab, {plugin->icon.isNull() ? caption(tab).icon : plugin->icon, plugin->text});
      }
    }
  }
  setCurrentTab(before);
  if (currentRow() < 0) setCurrentRow(0);
}

// The tab keeps a picture and a copy of the text, nothing that would live in a plug-in's library.
QWidget* TabBar::createTab(const Caption& caption) {
  const QFont font = Look::font(9);
  const QString name = fitted(QString(caption.text.constData(), caption.text.size()), QFontMetrics(font));
  const int iconSize = name.contains('\n') ? kSmallIconSize : kIconSize;
  auto* icon = new QLabel;
  icon->setPixmap(caption.icon.pixmap(iconSize, iconSize).copy());
  icon->setAlignment(Qt::AlignCenter);
  auto* text = new QLabel(name);
  text->setFont(font);
  text->setAlignment(Qt::AlignCenter);

  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(0);
  layout->addWidget(icon, 1);
  layout->addWidget(text);
  return tab;
}

void TabBar::addTab(Tab tab, const Caption& caption) {
  auto* row = new QListWidgetItem(this);
  row->setSizeHint({kWidth, kTabHeight});
  row->setData(Qt::UserRole, static_cast<int>(tab));
  setItemWidget(row, createTab(caption));
}

Tab TabBar::currentTab() const { return currentItem() ? Tab{currentItem()->data(Qt::UserRole).toInt()} : Tab::Program; }

void TabBar::setCurrentTab(Tab tab) {
  for (int row = 0; row < count(); ++row) {
    if (Tab{item(row)->data(Qt::UserRole).toInt()} == tab) setCurrentRow(row);
  }
}
