// cadhost as a program a person uses: the open drawings, one tab each, the current one with zoom
// and pan, the command line's transcript below it, and a menu to make a new drawing, open, save
// and close DXF drawings, plot to PDF, export PNG or SVG, load a module and run a command by name.
// The drawing plug-in is loaded at start; the local socket server lets the editor send it command
// lines. A drawing with changes not saved is not closed without asking.
#pragma once

#include "CadHostBoxes.h"
#include "CadHostDocuments.h"
#include "CadHostServer.h"

#include "AcDbDatabase.h"

#include <QJsonObject>
#include <QMainWindow>

#include <memory>
#include <string>

class AcApDocument;
class CadHostDrawingView;
class QPlainTextEdit;
class QSplitter;
class QTabBar;

class CadHostWindow : public QMainWindow {
public:
    CadHostWindow();
    ~CadHostWindow() override;

    // Runs the window until the user closes it; the exit status of the program.
    static int exec(int& argc, char** argv, const std::string& drawing);

    // Runs a command line on the current document as a person types it: the command's name,
    // then its answers separated by blanks.
    QJsonObject runCommandLine(const QString& line);
    // A command line the editor sent: the window comes forward, the command runs (in a drawing
    // of its own when asked), and a run that draws nothing leaves no drawing of its own behind
    // and shows the command line that says why.
    // Sent with the editor's window frame, the window first moves beside it where it covered it.
    QJsonObject runEditorCommand(const QString& line, bool newDrawing, const QRect& beside = {});
    QJsonObject describeDocument() const;
    bool openDrawing(const QString& path);
    // Closes the drawing, asking first whether to save changes; false when the user cancelled.
    bool closeDrawing(AcApDocument* doc);
    bool isUnsaved(AcApDocument* doc) const { return mDocuments.unsaved(doc); }
    CadHostServer& server() { return mServer; }
    // The message boxes of the host and its modules while the window lives.
    CadHostBoxes& boxes() { return mBoxes; }
    CadHostDrawingView& view() { return *mView; }
    const QPlainTextEdit& commandLine() const { return *mTranscript; }
    int commandLineHeight() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QJsonObject run(const QString& line, bool fromEditor, bool newDrawing, const QRect& beside);
    // Runs the command's name with the rest as its answers; whether it ran.
    bool runWords(const QString& line);
    void buildMenus();
    // The current document in the view: a document brought up shows the part the user last
    // looked at (its extents the first time), the one already shown is drawn afresh in place.
    void showDrawing();
    // The tabs, the title and the command line.
    void showState();
    void comeForward();
    void keepBeside(const QRect& other);
    void showCommandLine();
    void activate(int tab);
    // A new document, or a file opened, in place of the current one while it is pristine.
    void makeDocument(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName);
    void newDrawing();
    void chooseDrawing();
    // Asks for a file and saves the current drawing there; false when cancelled or not saved.
    bool saveDrawing();
    // Yes saves, No drops the changes, Cancel keeps the drawing open (false).
    bool askToSave(AcApDocument* doc);
    void plot();
    void exportPicture();
    void loadModule();
    void askCommand();
    // The chosen file name, or empty when the user cancelled.
    QString chooseSaveFile(const QString& title, const QString& filter, const QString& suffix);
    void report(const QString& line);

    CadHostDrawingView* mView;
    QPlainTextEdit* mTranscript;
    QTabBar* mTabs;
    QSplitter* mSplit;
    CadHostDocuments mDocuments;
    CadHostBoxes mBoxes;
    CadHostServer mServer;
    CMessageBoxAnswerer* mPreviousBoxes;
    bool mRunning = false;
};
