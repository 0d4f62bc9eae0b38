#pragma once
// The toolbar pictures, drawn in code.
#include <QIcon>

namespace r4mxt::ui {

enum class ToolbarGlyph {
    New,
    Open,
    Save,
    Print,
    ReadRadio,
    CommSet,
    WriteRadio,
    Cut,
    Copy,
    Paste,
    Delete,
    About,
    ClosePane,
};

QIcon ToolbarIcon(ToolbarGlyph glyph);

} // namespace r4mxt::ui
