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

// The item data that holds a page's file name, the page list's key.
inline constexpr int kPageKeyRole = Qt::UserRole;

class Form5 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form5(Documents& documents, QWidget* parent = nullptr);

    QFrame* const SSPanel2;                    // the panel of the command buttons
    platform::PictureButton* const SSCommand1; // the blank page; no command
    platform::PictureButton* const SSCommand2; // the open folder: Open site
    platform::PictureButton* const SSCommand3; // the floppy disk: Save site
    platform::CommandButton* const Command1;   // Add: a page at the end of the list
    platform::CommandButton* const Command2;   // Remove: the selected page
    platform::CommandButton* const Command3;   // Edit: the selected page in a document window
    QFrame* const SSPanel1;                    // the panel of the site row
    QLabel* const Label1;                      // "Site Name", naming Text1
    platform::TextBox* const Text1;            // the site name
    QLabel* const Label2;                      // "Root Folder", naming Text2
    platform::TextBox* const Text2;            // the root folder
    QLabel* const Label3;                      // "Recent", naming Combo1
    QComboBox* const Combo1;                   // the known sites; a pick fills the two boxes
    QListWidget* const ListView1;              // the page list: large icons, descriptions, keyed by file name
    platform::CommandButton* const Command4;   // Close: hides the site manager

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
    void AppendPage(const QString& text, const QString& key);

    QList<QIcon> ImageList1; // the page list's large icons; image 1 is the page icon
    Documents& m_documents;
    // The encoding and line ends of the site file last opened, which Save site writes back; a new
    // site's file is Windows-1252 with CR LF, as new pages are.
    platform::Encoding m_siteEncoding = platform::Encoding::Windows1252;
    platform::LineEnd m_siteLineEnd = platform::LineEnd::CrLf;
};
