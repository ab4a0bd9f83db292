// The table wizard "Table Wizard": a table's size, border, background and headings, its cells typed
// through input boxes, and its HTML inserted into the active page.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>

#include <optional>

// The number in the rows or columns box, rounded to a whole number as the grid rounds it.
double BoxNumber(const QString& text);

// The count a grid gets for a box's number: nothing for a number below 1 (0.4 rounds to 0), the
// largest count the grid takes for one above it.
std::optional<int> GridCount(double number, int largest);

// The table's HTML in the fragments it is made of: the table tag, the heading row when useHeadings,
// a row per entry of cells (each the texts of its columns), "</table>". Create inserts them joined.
QStringList TableFragments(const QString& border, const QString& background, bool useHeadings,
                           const QStringList& headings, const QList<QStringList>& cells,
                           const QString& lineBreak);

class Form15 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form15(Documents& documents, QWidget* parent = nullptr);

    QLabel* const Label1;                    // the instruction line
    QGroupBox* const Frame1;                 // "Dimensions": the size, border and background
    QLabel* const Label2;                    // names the rows box
    platform::TextBox* const Text1;          // the rows: the data grid's row count
    QLabel* const Label3;                    // names the columns box
    platform::TextBox* const Text2;          // the columns: both grids' column count
    QCheckBox* const Check1;                 // Use Headings: the heading row on or off
    QLabel* const Label4;                    // names the border box
    platform::TextBox* const Text3;          // the border, as the table tag's border value
    QLabel* const Label5;                    // names the background box
    platform::TextBox* const Text4;          // the background, as the table tag's bgcolor value
    QGroupBox* const Frame2;                 // "Headings": frames the heading grid
    platform::Grid* const Grid1;             // the headings, one a column
    QGroupBox* const Frame3;                 // "Data": frames the data grid
    platform::Grid* const Grid2;             // the cells
    platform::CommandButton* const Command1; // Create: the table into the active page
    platform::CommandButton* const Command2; // Close: hides the wizard

    // Puts A in place of the active page's selection; nothing when no page is open.
    void addtext(const QString& A);

private:
    void placeControls();
    void connectHandlers();
    void SetTableRows();
    void SetTableColumns();
    void ToggleHeadings();
    void EnterHeading();
    void EnterCellData();
    void GenerateTable();
    void CloseTableWizard();

    // The answer's width in the dialog's font plus the cell's margin, in twips.
    int AnswerWidth(const QString& answer) const;
    // Both grids' column c at W when either is narrower.
    void WidenColumn(int c, int W);

    Documents& m_documents;
};
