#pragma once

// Internal to the platform layer: an image as assistive technology reads it.

class ImageWidget;

// From now on every image shows itself to assistive technology as a picture, with its name
// and the description its owner gives when asked. Installed once; later calls do nothing.
void InstallImageAccessibility();

// Tells assistive technology, when one listens, that the image's description changed since
// it was last told; called where the image repaints, so a search step tells it once at most.
void AnnounceDescription(ImageWidget& widget);
