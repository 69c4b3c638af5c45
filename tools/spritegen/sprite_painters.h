// The painters of the individual pictures, looked up by the names of the layout table.
#pragma once

#include <QPainter>

#include <functional>
#include <map>
#include <string>

namespace spritegen {

// Paints one picture into a transparent w x h canvas whose origin is the picture's top-left.
using SpritePainter = std::function<void(QPainter& p, int w, int h)>;
using PainterTable = std::map<std::string, SpritePainter, std::less<>>;

// In a Cutout picture this colour marks a mask pixel that adds nothing to the colour sheet.
inline const QColor kMaskOnly(0, 0, 0);

void addApePainters(PainterTable& table);
void addPlayerPainters(PainterTable& table);
void addCreaturePainters(PainterTable& table);
void addFloorItemPainters(PainterTable& table);
void addGroundPainters(PainterTable& table);
void addTitleAndBarPainters(PainterTable& table);

PainterTable allPainters();

}  // namespace spritegen
