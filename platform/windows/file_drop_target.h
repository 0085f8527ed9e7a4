#pragma once

// Internal to the platform layer: a window that takes dropped files.

class QWidget;

// The window takes a file dropped on it, or on any control in it, and gives it to the handler
// of SetFileDropHandler.
void AcceptFileDrops(QWidget& window);
