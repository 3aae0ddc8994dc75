// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/protocol.h"
#include "widgets/command_pair.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QMenu;
class QTimer;

namespace lumora {

class CommonDialog1;
class ComposerPanel;
class FieldPreview;
class DisplayLink;
class DisplayOperations;
class LineShape;
class MSComm;
class MessageEditor;
class PanelView;
class PickList;
class PortDirectory;
class TextBox;
class frm_BuiltNum;

// Opens the preview of the display; no command of the menus uses it.
inline const QKeySequence kPreviewShortcut(Qt::CTRL | Qt::Key_P);

// The main window: it holds the controls every command shares, runs the start-up before it is
// first shown and asks the exit question when it closes. The state of the exchanges is the
// display link's; the window reads it. The editing commands, the composer panel's rules and
// the display commands are handled by the editor, the composer and the display operations; the
// window's own handlers append Add's fragment and the space, run the file commands, open the
// preset chooser and the About box, and show the connection state.
class Main_Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Main_Form1(QWidget* parent = nullptr);
    // The same, on the ports findPorts gives when the start-up comes to the port list; the
    // program has them found while the window is being built.
    explicit Main_Form1(const std::function<PortDirectory()>& findPorts, QWidget* parent = nullptr);
    ~Main_Form1() override;

    void MakeConnect();
    void MakeDisconnect();

    // Loads the first line of a message file into the message field, as Open does once the
    // user has chosen the file; a file that is missing or cannot be read gets the same box.
    // "lumora FILE.msg" starts with this.
    void openMessageFile(const QString& path);

    qint16 undo_count() const;

    // The window shows the connected state; only MakeConnect and MakeDisconnect change it.
    bool is_connected() const { return is_connected_; }
    // Set once the user closing the window agreed to disconnect; never cleared.
    bool exiting() const { return exiting_; }
    // The state of the exchanges, as the display link keeps it.
    qint16 comm_active() const;
    qint16 Timeout_Count() const;
    Outcome comm_ok() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Back in the main window, the user works on the field again: the picture plays it.
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    void buildConnectionFrame();
    void buildMessageFrame();
    void buildMenus();
    void buildEditorAndComposer();
    void buildPreview();
    void buildDisplayLink();
    void setTabOrder();
    void wireEvents();
    void startUp();
    void fillSlotList();
    void fillComposerLists();

    // Display operations.
    void cmd_test_Click();
    void cmd_back2Normal_Click();
    void cmd_Read_Click();
    void cmd_Write_Click();
    void cmd_Delete_Click();
    void Timer1_Timer();

    // Composer.
    void cmd_Add_Click();
    void cmd_AddSpace_Click();
    void cmd_Built_Click();
    void mnuAbout_Click();

    // Message files.
    void cmd_Open_Click();
    void cmd_SaveAs_Click();

    QWidget* central_ = nullptr;

    QGroupBox* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    PickList* Combo1 = nullptr;
    QPushButton* cmd_test = nullptr;
    QPushButton* cmd_back2Normal = nullptr;
    PanelView* Image2 = nullptr;
    QLabel* Label7 = nullptr;
    PickList* Combo2 = nullptr;
    QPushButton* cmd_Read = nullptr;
    QPushButton* cmd_Write = nullptr;
    QPushButton* cmd_Delete = nullptr;
    LineShape* Line_conn = nullptr;
    LineShape* Line_disc1 = nullptr;
    LineShape* Line_disc2 = nullptr;
    LineShape* Line_disc3 = nullptr;
    LineShape* Line_disc4 = nullptr;

    QGroupBox* Frame2 = nullptr;
    TextBox* txt_field = nullptr;
    QLabel* lbl_count = nullptr;
    QLabel* Label1 = nullptr;
    PickList* Combo5 = nullptr;
    QLabel* Label5 = nullptr;
    PickList* Combo3 = nullptr;
    TextBox* txt_custom = nullptr;
    QLabel* lbl_custrem = nullptr;
    QLabel* Label6 = nullptr;
    PickList* Combo4 = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_AddSpace = nullptr;
    QPushButton* cmd_Clear = nullptr;
    QPushButton* cmd_Undo = nullptr;
    QPushButton* cmd_Built = nullptr;
    QPushButton* cmd_Open = nullptr;
    QPushButton* cmd_SaveAs = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuClearAll = nullptr;
    QAction* mnuSelectAll = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuUpload = nullptr;
    QAction* mnuDownload = nullptr;
    QAction* mnuDelete = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;

    CommandPair undoCommand_;
    CommandPair clearAllCommand_;
    CommandPair uploadCommand_;
    CommandPair downloadCommand_;
    CommandPair deleteCommand_;
    CommandPair openCommand_;
    CommandPair saveAsCommand_;

    MessageEditor* editor_ = nullptr;
    ComposerPanel* composer_ = nullptr;
    FieldPreview* preview_ = nullptr;
    QTimer* Timer1 = nullptr;
    MSComm* MSComm1 = nullptr;
    DisplayLink* link_ = nullptr;
    DisplayOperations* operations_ = nullptr;
    CommonDialog1* commonDialog_ = nullptr;
    // The message file last opened or saved in this run; the file dialogs start in its folder.
    QString lastMessageFile_;
    QPointer<frm_BuiltNum> presetChooser_;

    bool is_connected_ = false;
    bool exiting_ = false;
};

} // namespace lumora
