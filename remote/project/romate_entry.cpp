// Execute/TavrinRomate.dll: the export TavrinRomateDialog.
#include "platform/plugin/export.h"
#include "remote/project/romate_dialog.h"

TAVRIN_PLUGIN_EXPORT(TavrinRomate, romate::RunRomate)
