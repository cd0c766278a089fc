#pragma once
#include "cItemScale.h"
#include "cServiceScale.h"
#include "helpers/uResultRec.h"

#include <QString>

#include <functional>

class TConnectionFb;

// The scales of this station: the loaded list (database rows with this computer's settings),
// copies of the active ones for the ribbon and the stations, and a working list of copies for
// the settings window.
class TManagerScales {
public:
    struct TEnvironment {
        std::function<TConnectionFb*()> Connection;
        QString FileName; // the settings file
        std::function<int()> CurrentUserId;
        QString LogoFolder;
    };

    // The program's manager: the shared connection, the settings file, the logged-in user
    // (SetCurrentUserProvider) and the logos folder.
    static TManagerScales& Instance();
    static void FreeInstance();
    // Until the login sets one, writes are made as user 0, whom the database refuses.
    static void SetCurrentUserProvider(std::function<int()> provider);

    explicit TManagerScales(TEnvironment environment);

    void SetFileName(const QString& fileName);
    QString FileName() const { return m_fileName; }

    bool ReloadScaleList = true;

    TItemList<TScale>& GetAllScales();
    TItemList<TScale>& GetActiveScales();
    // A fresh working list: copies of the loaded scales as they are (it does not load).
    TItemList<TScale>& GetScalesWorkingList();
    // The working list as the settings window has changed it.
    TItemList<TScale>& ScalesWorkingList() { return m_working; }
    void ClearWorkingList() { m_working.clear(); }
    TScale* FindScale(int id);
    // From the loaded list as it is (never loads).
    QString GetScaleName(int id) const;
    int GetWeighAxisWheelCanal(int id);

    // The first scale of the working list (not deleted) without a name fails, with its position
    // in Status.
    void ValidateScales(TResultRec& result) const;
    void SaveScales(TResultRec& result);

    TServiceScale& Service() { return m_service; }

private:
    QString m_fileName;
    TServiceScale m_service;
    TItemList<TScale> m_all;
    TItemList<TScale> m_active;
    bool m_activeStale = true;
    TItemList<TScale> m_working;
};
