// What the page libraries add to the frame. Each library has one function that describes its pages:
//
//   void registerSetupPages(PageRegistry& pages) {
//     pages.cache<ToolsForm>();
//     pages.cache<ArmForm>();
//     pages.onOpen<ArmForm>([](ArmForm& page) { page.setConfig(VSystem::instance().motionCfg.robot); });
//     pages.transient<OriginsForm>();
//   }
//
// The menus know pages by class name only, and offer a row, button or tab exactly when its page is registered.
// GUI thread only.
#pragma once

#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "pendant/kit/pages/view_controller.h"
#include "pendant/model/types.h"

enum class Tab { Program, App, Variables, Io, Robot, Monitor, Jogging, Settings, Plugin };

/// The icon and text of a tab or a shortcut button.
struct Caption {
  QIcon icon;
  QString text;
};

/// One button of the column at the right edge of the screen. Any of the actions may be left out.
struct Shortcut {
  std::function<Caption()> caption;  ///< Asked at every status refresh.
  std::function<void()> pressed{};
  std::function<void()> released{};
  std::function<void()> clicked{};
};

class PageRegistry {
 public:
  using Factory = std::function<UIViewController*()>;

  /// A page that the main form builds once, as `Page(arguments...)`, in the order of registration and before the tabs.
  /// Any page can push it by class name.
  template <typename Page, typename... Arguments>
  void cache(Arguments... arguments) {
    cached_.push_back([arguments...] { return new Page(arguments...); });
    cachedNames_ << nameOf<Page>();
  }

  /// A page that a menu of the frame builds anew whenever it is chosen.
  template <typename Page>
  void transient() {
    transient_.insert(nameOf<Page>(), [] { return new Page; });
  }

  /// A page that is built anew for one numbered thing, as `Page(number)`, such as the calibration of one tool. Pages of
  /// other libraries open it with `openNumbered`.
  template <typename Page>
  void numbered() {
    numbered_.insert(nameOf<Page>(), [](int number) { return new Page(number); });
  }

  /// What a menu of the frame does to a page before it shows it: `prepare(Page&)`, or `prepare(Page&, VarType)` for a
  /// page that serves several rows of the Variables menu.
  template <typename Page, typename Prepare>
  void onOpen(Prepare prepare) {
    preparations_.insert(nameOf<Page>(), [prepare](UIViewController& page, [[maybe_unused]] VarType type) {
      if constexpr (std::is_invocable_v<Prepare, Page&, VarType>) {
        prepare(static_cast<Page&>(page), type);
      } else {
        prepare(static_cast<Page&>(page));
      }
    });
  }

  /// The root page of a tab. A factory that returns null leaves the tab out.
  void tab(Tab tab, const Factory& root) { tabs_.insert(tab, root); }

  template <typename Page>
  void tab(Tab tab) {
    this->tab(tab, [] { return new Page; });
  }

  /// Says what `Tab::Plugin` is called, or nothing while there is no plug-in. Asked by `MainForm::updateTabBar`.
  void pluginCaption(std::function<std::optional<Caption>()> caption) { pluginCaption_ = std::move(caption); }

  /// The shortcut buttons of a robot role, top down; six at most.
  void shortcuts(RobotRole role, const std::vector<Shortcut>& buttons) { shortcuts_.insert(role, buttons); }

  // The frame's side.

  void buildCachedPages() const;
  UIViewController* buildTab(Tab tab) const;
  std::optional<Caption> pluginCaption() const { return pluginCaption_ ? pluginCaption_() : std::nullopt; }
  std::vector<Shortcut> shortcuts(RobotRole role) const { return shortcuts_.value(role); }

  bool has(const QString& className) const;
  /// The classes of all the pages that can be opened by name: the cached, the transient and the numbered ones.
  QStringList pageNames() const { return cachedNames_ + transient_.keys() + numbered_.keys(); }

  /// The cached page of that class or a new one, prepared to be pushed; null when there is none.
  UIViewController* open(const QString& className, VarType type = VarType::B) const;
  /// A new numbered page of that class for `number`; null when there is none.
  UIViewController* openNumbered(const QString& className, int number) const;

 private:
  template <typename Page>
  static QString nameOf() {
    return QLatin1String(Page::staticMetaObject.className());
  }

  std::vector<Factory> cached_;
  QStringList cachedNames_;
  QMap<QString, Factory> transient_;
  QMap<QString, std::function<UIViewController*(int)>> numbered_;
  QMap<QString, std::function<void(UIViewController&, VarType)>> preparations_;
  QMap<Tab, Factory> tabs_;
  QMap<RobotRole, std::vector<Shortcut>> shortcuts_;
  std::function<std::optional<Caption>()> pluginCaption_;
};
