#pragma once

// Internal to the platform layer: the ways in that only tests and benchmarks take, each
// declared by the part it belongs to. The program never calls these; they let a test watch
// the event pump, answer message boxes, listen as assistive technology does and reach the
// widgets behind an image and a grid to send them real input.

#include "platform/grid/grid_widget.h"
#include "platform/image/image_widget.h"
#include "platform/runtime/app_data_hook.h"
#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/pump_hook.h"
#include "platform/runtime/settings_hook.h"
#include "platform/windows/file_dialog_hook.h"
#include "platform/windows/message_hook.h"
