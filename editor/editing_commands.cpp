#include "editor/editing_commands.h"

void CutSelection() {}
void CopySelection() {}
void PasteText() {}
void DeleteSelection() {}
void InsertTag(const QString&) {}
void InsertFontColourTag() {}
