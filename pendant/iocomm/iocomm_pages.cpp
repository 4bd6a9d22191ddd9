#include "pendant/iocomm/iocomm_pages.h"

#include "pendant/frame/page_registry.h"
#include "pendant/iocomm/connections_form.h"
#include "pendant/iocomm/io/io_form.h"
#include "pendant/iocomm/io/io_settings_form.h"
#include "pendant/iocomm/plc/plc_form.h"
#include "pendant/iocomm/plc/plc_program_form.h"
#include "pendant/iocomm/registers/registers_form.h"
#include "pendant/iocomm/remote/remote_forms.h"

void registerIocommPages(PageRegistry& pages) {
  pages.cache<IoForm>();
  pages.tab<IoSplitForm>(Tab::Io);
  pages.cache<IoSettingsForm>();
  pages.cache<PlcProgramForm>();
  pages.cache<PlcForm>();
  pages.transient<ConnectionsForm>();
  pages.cache<RemoteForm>();
  pages.cache<RemoteSettingsForm>();
  pages.cache<RegistersForm>();
}
