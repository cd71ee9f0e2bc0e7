// The document manager: the open documents and the current one among them, whose database is
// the working database. It keeps the stack of resource handles that modules push around their
// dialogs and strings, and tells its reactors about documents.
#pragma once

#include "AcApDocManagerReactor.h"
#include "AcApDocument.h"
#include "AcadErrorStatus.h"
#include "WinDef.h"

#include <memory>
#include <string>
#include <vector>

class AcApDocManager {
public:
    AcApDocManager() = default;
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;
    ~AcApDocManager();

    // The current document, made with an empty drawing on first use.
    AcApDocument* curDocument();
    AcApDocument* mdiActiveDocument() { return curDocument(); }
    int documentCount() const { return static_cast<int>(mDocuments.size()); }
    // The open documents, in the order they were made.
    std::vector<AcApDocument*> documents() const;

    // Replaces the current document with a new one holding the database (a new empty drawing
    // when null); reactors hear documentToBeDestroyed for the old one first.
    AcApDocument* newDocument(std::unique_ptr<AcDbDatabase> database = nullptr, const std::wstring& fileName = L"");
    // A new document beside the open ones, made current; an untitled one is numbered after the
    // untitled drawings open ("Drawing2.dwg" beside "Drawing1.dwg").
    AcApDocument* addDocument(std::unique_ptr<AcDbDatabase> database = nullptr, const std::wstring& fileName = L"");
    // Makes an open document the current one; eInvalidInput for one that is not open.
    Acad::ErrorStatus activateDocument(AcApDocument* pDoc);
    // Destroys the current document, telling the reactors first.
    void closeDocument();
    // Destroys an open document, telling the reactors first; when it was the current one, the
    // last made of the others becomes current.
    void closeDocument(AcApDocument* pDoc);

    Acad::ErrorStatus lockDocument(AcApDocument* pDoc) { return pDoc ? Acad::eOk : Acad::eNullObjectPointer; }
    Acad::ErrorStatus unlockDocument(AcApDocument* pDoc) { return pDoc ? Acad::eOk : Acad::eNullObjectPointer; }

    void pushResourceHandle(HINSTANCE hNewResourceHandle);
    // Restores the handle current before the last push; false when nothing was pushed.
    bool popResourceHandle();
    // The handle most recently pushed and not popped (null when none).
    HINSTANCE resourceHandle() const { return mResourceHandles.empty() ? nullptr : mResourceHandles.back(); }
    std::size_t resourceDepth() const { return mResourceHandles.size(); }

    void addReactor(AcApDocManagerReactor* pReactor);
    void removeReactor(AcApDocManagerReactor* pReactor);

private:
    void makeCurrent(AcApDocument* pDoc);
    int freeUntitledNumber() const;
    // The open document's place in mDocuments; end() for one not open.
    std::vector<std::unique_ptr<AcApDocument>>::iterator findDocument(const AcApDocument* pDoc);

    std::vector<std::unique_ptr<AcApDocument>> mDocuments;
    AcApDocument* mCurrent = nullptr;
    std::vector<HINSTANCE> mResourceHandles;
    std::vector<AcApDocManagerReactor*> mReactors;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
// The current document and its database, as modules reach them.
AcApDocument* curDoc();
