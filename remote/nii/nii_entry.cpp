// Execute/TavrinRomateNII.dll: the export TavrinRomateNIIDialog.
#include "platform/plugin/export.h"
#include "remote/nii/nii_dialog.h"

TAVRIN_PLUGIN_EXPORT(TavrinRomateNII, nii::RunNii)
