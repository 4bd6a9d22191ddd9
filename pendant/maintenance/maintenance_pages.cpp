#include "pendant/maintenance/maintenance_pages.h"

#include "pendant/frame/page_registry.h"
#include "pendant/maintenance/files/backup_forms.h"
#include "pendant/maintenance/files/update_forms.h"
#include "pendant/maintenance/monitor/log_form.h"
#include "pendant/maintenance/monitor/monitor_form.h"
#include "pendant/maintenance/plugin/plugin_proxy.h"
#include "pendant/maintenance/plugin/plugins_form.h"
#include "pendant/maintenance/settings/custom_form.h"

void registerMaintenancePages(PageRegistry& pages) {
  pages.cache<LogForm>();
  pages.transient<BackupAndRestoreForm>();
  pages.transient<CustomForm>();
  pages.transient<SystemUpdateForm>();
  pages.tab<MonitorForm>(Tab::Monitor);
  pages.tab<PluginsForm>(Tab::Plugin);
  pages.pluginCaption([]() -> std::optional<Caption> {
    PluginInterface* plugin = PluginProxy::instance().pluginInterf();
    if (!plugin) return std::nullopt;
    return Caption{plugin->tabIcon(), plugin->tabName()};
  });
  PluginProxy::instance().load();
}
