#pragma once
// The entries of a drop-down list as the user sees them, top to bottom.
#include <QComboBox>
#include <QStringList>

namespace r4mxt::ui {

inline QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

} // namespace r4mxt::ui
