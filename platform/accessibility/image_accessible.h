#pragma once

// Internal to the platform layer: an image as assistive technology reads it.

class ImageWidget;
class QAccessibleInterface;

// The image shown to assistive technology as a picture, with its name and the description
// its owner gives when asked.
QAccessibleInterface* AccessibleImage(ImageWidget* widget);
