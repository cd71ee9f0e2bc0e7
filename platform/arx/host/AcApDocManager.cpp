// The working database follows the current document; reactors are called on a copy of the
// list because a reactor may remove itself while it is told.
#include "AcApDocManager.h"

#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "HostApplication.h"

#include <algorithm>

AcApDocManager::~AcApDocManager()
{
    // Each pass erases one document, so the loop ends once all are gone, and the reactors hear
    // about every one.
    while (!mDocuments.empty())
        closeDocument(mDocuments.back().get());
}

AcApDocument* AcApDocManager::curDocument()
{
    // mCurrent is null before the first document and after the last one closes; newDocument then
    // supplies an empty drawing.
    if (!mCurrent)
        newDocument();
    return mCurrent;
}

std::vector<AcApDocument*> AcApDocManager::documents() const
{
    std::vector<AcApDocument*> open;
    for (const auto& doc : mDocuments)
        open.push_back(doc.get());
    return open;
}

AcApDocument* AcApDocManager::newDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName)
{
    // With no current document this does nothing, because findDocument(nullptr) finds no match.
    closeDocument();
    return addDocument(std::move(database), fileName);
}

AcApDocument* AcApDocManager::addDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName)
{
    if (!database)
        database = std::make_unique<AcDbDatabase>(true, false);
    // The number is chosen before the push, so the new document does not count itself.
    mDocuments.push_back(std::make_unique<AcApDocument>(std::move(database), fileName, freeUntitledNumber()));
    AcApDocument* doc = mDocuments.back().get();
    // The reactors are called on a copy because a reactor may remove itself during the call.
    const auto reactors = mReactors;
    for (AcApDocManagerReactor* r : reactors)
        r->documentCreated(doc);
    makeCurrent(doc);
    return doc;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* pDoc)
{
    if (findDocument(pDoc) == mDocuments.end())
        return Acad::eInvalidInput;
    if (pDoc != mCurrent)
        makeCurrent(pDoc);
    return Acad::eOk;
}

void AcApDocManager::closeDocument() { closeDocument(mCurrent); }

void AcApDocManager::closeDocument(AcApDocument* pDoc)
{
    const auto it = findDocument(pDoc);
    if (!pDoc || it == mDocuments.end())
        return;
    const auto reactors = mReactors;
    for (AcApDocManagerReactor* r : reactors)
        r->documentToBeDestroyed(pDoc);
    // Clearing this first means the working database never points at a database whose document is
    // about to be freed.
    if (acdbHostApplicationServices()->workingDatabase() == pDoc->database())
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Moving the document out keeps it alive until this call returns, which is after another
    // document has been made current.
    const std::unique_ptr<AcApDocument> going = std::move(*it);
    mDocuments.erase(it);
    if (mCurrent != pDoc)
        return;
    mCurrent = nullptr;
    // The document made last among the rest becomes current; when none remain, mCurrent and the
    // working database both stay null.
    if (!mDocuments.empty())
        makeCurrent(mDocuments.back().get());
}

std::vector<std::unique_ptr<AcApDocument>>::iterator AcApDocManager::findDocument(const AcApDocument* pDoc)
{
    return std::find_if(mDocuments.begin(), mDocuments.end(), [pDoc](const auto& d) { return d.get() == pDoc; });
}

void AcApDocManager::makeCurrent(AcApDocument* pDoc)
{
    mCurrent = pDoc;
    acdbHostApplicationServices()->setWorkingDatabase(pDoc->database());
    const auto reactors = mReactors;
    for (AcApDocManagerReactor* r : reactors)
        r->documentBecameCurrent(pDoc);
}

// The host numbers an untitled drawing with the first number no open untitled drawing has.
int AcApDocManager::freeUntitledNumber() const
{
    // Documents that have a file report 0 and never match. With untitled 1 and 3 open, 1 is taken
    // and 2 is free, so the result is 2.
    int number = 1;
    while (std::any_of(mDocuments.begin(), mDocuments.end(),
                       [number](const auto& d) { return d->untitledNumber() == number; }))
        ++number;
    return number;
}

void AcApDocManager::pushResourceHandle(HINSTANCE hNewResourceHandle) { mResourceHandles.push_back(hNewResourceHandle); }

bool AcApDocManager::popResourceHandle()
{
    if (mResourceHandles.empty())
        return false;
    mResourceHandles.pop_back();
    return true;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* pReactor)
{
    // Null and duplicate reactors are ignored, so a reactor is called at most once per event.
    if (pReactor != nullptr && std::find(mReactors.begin(), mReactors.end(), pReactor) == mReactors.end())
        mReactors.push_back(pReactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* pReactor)
{
    // Removing a reactor that was never added changes nothing.
    mReactors.erase(std::remove(mReactors.begin(), mReactors.end(), pReactor), mReactors.end());
}

AcApDocManager* acDocManagerPtr() { return &HostApplication::instance().docManager(); }

AcApDocument* curDoc() { return acDocManagerPtr()->curDocument(); }

// This goes through curDoc, so it creates a document when none is current.
AcTransactionManager* acTransactionManagerPtr() { return curDoc()->transactionManager(); }
