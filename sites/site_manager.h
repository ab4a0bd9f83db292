// The site manager "Site Manager": a site's page list, opened from and saved to its site file,
// and each page opened for editing in a document window.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListWidget>

namespace platform {
class TextFileReader;
}

// The item data that holds a page's file name, the page list's key.
inline constexpr int kPageKeyRole = Qt::UserRole;

class Form5 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form5(Documents& documents, QWidget* parent = nullptr);

    QFrame* const SSPanel2;
    platform::PictureButton* const SSCommand1;
    platform::PictureButton* const SSCommand2;
    platform::PictureButton* const SSCommand3;
    platform::CommandButton* const Command1;
    platform::CommandButton* const Command2;
    platform::CommandButton* const Command3;
    QFrame* const SSPanel1;
    QLabel* const Label1;
    platform::TextBox* const Text1;
    QLabel* const Label2;
    platform::TextBox* const Text2;
    QLabel* const Label3;
    QComboBox* const Combo1;
    // Large icons with the descriptions, in the page list's order; each item keeps its file name
    // as its key (item data).
    QListWidget* const ListView1;
    platform::CommandButton* const Command4;

    void LoadRecentSites();
    void PickRecentSite(int index);
    void OpenSite();
    void SaveSite();
    void AddPage();
    void RemovePage();
    void OpenSitePage();
    void CloseSiteManager();

private:
    void placeControls();
    void connectHandlers();
    QListWidgetItem* FindPage(const QString& key) const;
    // Opens a data file of the site manager; a file that exists but cannot be read is reported as
    // a page open reports it. False when nothing was opened.
    bool OpenDataFile(platform::TextFileReader& reader, const QString& path);
    void AppendPage(const QString& text, const QString& key);

    // The list view's large icons; image 1 is the page icon.
    QList<QIcon> ImageList1;
    Documents& m_documents;
    // The encoding and line ends of the site file last opened, which Save site writes back; a new
    // site's file is Windows-1252 with CR LF, as new pages are.
    platform::Encoding m_siteEncoding = platform::Encoding::Windows1252;
    platform::LineEnd m_siteLineEnd = platform::LineEnd::CrLf;
};
