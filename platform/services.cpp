/*
 * Makes ShowErrorMessage the receiver of errors caught by Dispatch, then installs accessibility.
 */
#include "platform/services.h"

#include "platform/accessibility/accessibility.h"
#include "platform/runtime/dispatch.h"
#include "platform/windows/message.h"

void InstallPlatformServices()
{
    SetErrorHandler(ShowErrorMessage);
    InstallAccessibility();
}
