#pragma once
// Canvas: the root of a UI tree, drawn over the world in rising sortingOrder. Its object's
// RectTransform is made to cover the screen: with scaleWithScreenSize the canvas is
// referenceResolution units large in the matched direction (matchWidthOrHeight: 0 = match width,
// 1 = match height, between: a blend in log space; with expand, the smaller of the two scales, so
// the whole reference rectangle is on every screen), otherwise one unit is one pixel. The
// reference resolution defaults to the project's. UI space below a canvas is screen pixels
// (origin bottom-left) once through the canvas's scale, so a UI element's localToWorldMatrix
// maps its local space onto the screen.
#include "engine/core/listed_while_active.h"

namespace engine {

class RectTransform;

class Canvas : public ListedWhileActive<Canvas> {
    DENTIST_COMPONENT(Canvas, ListedWhileActive<Canvas>)
public:
    static void Reflect(TypeBuilder<Canvas>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<Canvas>* ActiveList(bool make);

    int sortingOrder = 0;
    bool scaleWithScreenSize = true;
    Vec2 referenceResolution;  // zero: the project's
    float matchWidthOrHeight = 0;
    bool expand = false;  // instead of matchWidthOrHeight: fit the reference rectangle inside the screen

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    float scaleFactor() const;
    // A canvas below another canvas draws as part of it.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // Fits the canvas's rectangle to the screen and every element to its anchors.
    void UpdateLayout();

private:
    friend class ListedWhileActive<Canvas>;
    bool Listable() const;
};

}  // namespace engine
