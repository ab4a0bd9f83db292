/*
 * Runs the window that edits a site's page list, with the list widget itself as the only store: an
 * item's text is the description and its kPageKeyRole data the file name. Opening a site fills the
 * items from its file and remembers that file's encoding and line end; saving walks the items back
 * into lines and writes them with those two. The actions that need a path read the text boxes at
 * that moment, so a pick from the recent sites only fills the boxes. The page icon is loaded
 * during construction, ahead of the first item that shows it.
 */
#include "sites/site_manager.h"

#include "documents/shared_state.h"
#include "platform/file_errors.h"
#include "platform/look.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/text_file.h"
#include "sites/site_file.h"

#include <QPainter>
#include <QStyle>

namespace {

const QString kFileNamePrompt = QStringLiteral("Enter a filename, relative to the root folder");
const QString kDescriptionPrompt = QStringLiteral("Enter a description for this page");

// A sheet with a folded corner and lines of writing, on the 16-pixel grid scaled to size.
QPixmap DrawnPage(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Whole grid units: size 32 gives s = 2, so the sheet spans x 4 to 26 and y 1 to 30 with a
    // fold of 8. A size below 16 would give 0 and collapse the drawing.
    const int s = size / 16;
    const int left = 2 * s, right = 13 * s, top = s / 2, bottom = 15 * s, fold = 4 * s;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(
        QPolygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
    painter.setBrush(Qt::lightGray);
    painter.drawPolygon(QPolygon({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
    painter.setPen(Qt::darkBlue);
    // Four lines of writing at either size used here: y is 6, 8, 10, 12 at size 16 and 13, 17, 21,
    // 25 at size 32.
    for (int y = top + fold + 2 * s; y < bottom - s; y += 2 * s)
        painter.drawLine(left + 2 * s, y, right - 2 * s, y);
    return pixmap;
}

// Every image of the icon file; a page drawn here when the file is missing or holds none, so that
// the items never show without their picture.
QIcon LoadPageIcon(const QString& path)
{
    QIcon icon;
    QByteArray bytes;
    if (platform::ReadWholeFile(path, bytes)) {
        for (const QImage& image : ReadPageIconImages(bytes))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    // An icon with no pixmap is null, so this one test covers both a file that was not read and
    // one that held no image.
    if (!icon.isNull())
        return icon;
    icon.addPixmap(DrawnPage(16));
    icon.addPixmap(DrawnPage(32));
    return icon;
}

} // namespace

// Members are initialised in the order the class declares them, so each panel has to be declared
// ahead of the controls it parents. The parents own the controls, which go with the window.
Form5::Form5(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Site Manager"), {2415, 3975, 8235, 6180}, parent),
      SSPanel2(platform::RaisedPanel(this)), SSCommand1(new platform::PictureButton(SSPanel2)),
      SSCommand2(new platform::PictureButton(SSPanel2)), SSCommand3(new platform::PictureButton(SSPanel2)),
      Command1(new platform::CommandButton(QStringLiteral("&Add"), SSPanel2)),
      Command2(new platform::CommandButton(QStringLiteral("&Remove"), SSPanel2)),
      Command3(new platform::CommandButton(QStringLiteral("&Edit"), SSPanel2)),
      SSPanel1(platform::RaisedPanel(this)), Label1(new QLabel(QStringLiteral("Site Name"), SSPanel1)),
      Text1(new platform::TextBox(SSPanel1)), Label2(new QLabel(QStringLiteral("Root Folder"), SSPanel1)),
      Text2(new platform::TextBox(SSPanel1)), Label3(new QLabel(QStringLiteral("Recent"), SSPanel1)),
      Combo1(new QComboBox(SSPanel1)), ListView1(new QListWidget(this)),
      Command4(new platform::CommandButton(QStringLiteral("&Close"), this)), m_documents(documents)
{
    placeControls();

    SSCommand1->setIcon(Picture(QStringLiteral("new-page")));
    SSCommand2->setIcon(Picture(QStringLiteral("open")));
    SSCommand3->setIcon(Picture(QStringLiteral("save")));
    // The blank page has no command to run, and shows that it has none.
    SSCommand1->setEnabled(false);

    Combo1->setEditable(false);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setGridSize(QSize(100, 72));
    ListView1->setWordWrap(true);
    // Item order is file order, since SaveSite writes the rows from first to last; sorting would
    // rewrite the site file in another order.
    ListView1->setSortingEnabled(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    connectHandlers();
    LoadRecentSites();
}

void Form5::placeControls()
{
    // A control inside a panel is placed relative to the panel.
    platform::PlaceControls({
        {SSPanel2, 60, 60, 8115, 495},
        {SSCommand1, 60, 60, 375, 375},
        {SSCommand2, 480, 60, 435, 375},
        {SSCommand3, 960, 60, 435, 375},
        {Command1, 1500, 60, 555, 375},
        {Command2, 2100, 60, 795, 375},
        {Command3, 2940, 60, 795, 375},
        {SSPanel1, 60, 600, 8115, 615},
        {Label1, 120, 180, 795, 195},
        {Text1, 960, 120, 1575, 285},
        {Label2, 2700, 180, 975, 195},
        {Text2, 3780, 120, 1515, 285},
        {Label3, 5520, 180, 555, 255},
        {Combo1, 6120, 120, 1815, 315},
        {ListView1, 60, 1260, 8115, 3915},
        {Command4, 7200, 5700, 975, 375},
    });
}

void Form5::connectHandlers()
{
    // Qt emits activated for a user's choice only, not when code sets the index, so filling the
    // list at start leaves the text boxes alone.
    connect(Combo1, &QComboBox::activated, this, &Form5::PickRecentSite);
    connect(SSCommand2, &QToolButton::clicked, this, &Form5::OpenSite);
    connect(SSCommand3, &QToolButton::clicked, this, &Form5::SaveSite);
    connect(Command1, &QPushButton::clicked, this, &Form5::AddPage);
    connect(Command2, &QPushButton::clicked, this, &Form5::RemovePage);
    connect(Command3, &QPushButton::clicked, this, &Form5::OpenSitePage);
    connect(Command4, &QPushButton::clicked, this, &Form5::CloseSiteManager);
}

void Form5::LoadRecentSites()
{
    const QString home = Shared().HomePath;
    platform::TextFileReader reader;
    // When the list does not open, the drop-down stays empty and the page icon is still loaded
    // below.
    if (platform::OpenDataFile(reader, home + QStringLiteral("\\CORVANE.RCT"),
                               platform::UnreadableFile::Report))
        Combo1->addItems(ReadRecentSites(reader));
    // A drop-down list shows nothing until the user picks.
    Combo1->setCurrentIndex(-1);
    ImageList1 = {LoadPageIcon(home + QStringLiteral("\\note06.ico"))};
}

void Form5::PickRecentSite(int index)
{
    // An entry "Home,\site" puts Home in the first box and \site in the second; the page list
    // stays as it is.
    const SiteBoxes boxes = SplitRecentEntry(Combo1->itemText(index));
    Text1->SetText(boxes.SiteName);
    Text2->SetText(boxes.RootFolder);
}

void Form5::OpenSite()
{
    platform::TextFileReader reader;
    if (!platform::OpenDataFile(reader, SiteFilePath(Text2->Text(), Text1->Text(), QStringLiteral(".SIT")),
                                platform::UnreadableFile::Report))
        return;
    m_siteEncoding = reader.FileEncoding();
    m_siteLineEnd = reader.FileLineEnd();
    // Cleared only after the file has opened: a failed open has already returned, with the shown
    // list and its save format untouched.
    ListView1->clear();
    // Repeated file names were dropped by the reader, so the items can be appended without a
    // FindPage for each.
    for (const SitePage& page : ReadSitePages(reader))
        AppendPage(page.Text, page.Key);
}

void Form5::SaveSite()
{
    QList<SitePage> pages;
    for (int i = 0; i < ListView1->count(); ++i) {
        const QListWidgetItem* item = ListView1->item(i);
        pages.append({item->text(), item->data(kPageKeyRole).toString()});
    }
    // The path comes from the boxes as they stand now, so changing either after an open saves the
    // list to another file.
    const QString path = SiteFilePath(Text2->Text(), Text1->Text(), QStringLiteral(".sit"));
    QString error;
    if (!platform::WriteLines(path, SiteLines(pages), m_siteEncoding, m_siteLineEnd, &error))
        platform::ReportFileError(QStringLiteral("Could not save"), path, error);
}

void Form5::AddPage()
{
    const QString key = platform::InputBox(kFileNamePrompt);
    // The list is keyed by file name, in any letter case: a page already listed is shown, not
    // added again.
    if (QListWidgetItem* listed = FindPage(key)) {
        ListView1->setCurrentItem(listed);
        ListView1->scrollToItem(listed);
        return;
    }
    AppendPage(platform::InputBox(kDescriptionPrompt), key);
}

void Form5::RemovePage()
{
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    // takeItem only detaches the item and passes its ownership to the caller, so the delete is
    // what frees it. The page's own file is not touched.
    delete ListView1->takeItem(ListView1->row(selected.first()));
}

void Form5::OpenSitePage()
{
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Root folder "\site" and key "index.htm" give "\site\index.htm". The key is used exactly as
    // stored, blanks included.
    const QString path = Text2->Text() + QLatin1Char('\\') + selected.first()->data(kPageKeyRole).toString();
    m_documents.openPage(path, Documents::Opening::SitePage);
}

void Form5::CloseSiteManager()
{
    // Hiding keeps the list, the boxes and the remembered encoding for the next time the window is
    // shown.
    hide();
}

QListWidgetItem* Form5::FindPage(const QString& key) const
{
    // Both sides are compared by identity, so "Index.htm" finds an item listed as "index.htm"; the
    // result is null when no item matches.
    const QString identity = SiteKeyIdentity(key);
    for (int i = 0; i < ListView1->count(); ++i) {
        if (SiteKeyIdentity(ListView1->item(i)->data(kPageKeyRole).toString()) == identity)
            return ListView1->item(i);
    }
    return nullptr;
}

void Form5::AppendPage(const QString& text, const QString& key)
{
    // value(0) yields an empty icon instead of failing when there is no image. The list takes
    // ownership of the item on addItem.
    auto* item = new QListWidgetItem(ImageList1.value(0), text);
    item->setData(kPageKeyRole, key);
    ListView1->addItem(item);
}
