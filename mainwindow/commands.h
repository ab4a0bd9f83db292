// The main window's commands that act on the active page and have no window of their own: the
// clipboard commands, tag insertion, the font colour tag and the bracket check.
#pragma once

#include "documents/documents.h"
#include "platform/common_dialog.h"

#include <QString>

void CutSelection(Documents& documents);
void CopySelection(Documents& documents);
void PasteText(Documents& documents);
void DeleteSelection(Documents& documents);
// A tag button's click: its caption in place of the active page's selection.
void InsertTag(Documents& documents, const QString& caption);
// Asks for a colour in the dialog, whose colour a cancel keeps, and inserts its FONT tag.
void InsertFontColourTag(Documents& documents, platform::CommonDialog& colourDialog);
// Counts the active page's "<" and ">" and reports both.
void CheckBracketSyntax(Documents& documents);
