// Editing commands of the main window: the clipboard commands, tag insertion and the font colour tag.
#pragma once

#include <QString>

void CutSelection();
void CopySelection();
void PasteText();
void DeleteSelection();
// A tag button's click: its caption in place of the active page's selection.
void InsertTag(const QString& caption);
void InsertFontColourTag();
