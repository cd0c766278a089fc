/*
 * Manages the station's scales on top of TServiceScale. A loaded list is refreshed whenever
 * ReloadScaleList is set. A cached list of the active scales is rebuilt after each load. A working
 * list of copies is what the settings window edits, validates and saves. The shared instance is
 * built on first use from the program's connection, settings file and logo folder; the current
 * user is read through a provider that can be set later.
 */
#include "cManagerScales.h"

#include "shell/uMessageText.h"

#include "data/uConnectionFb.h"
#include "helpers/uHelpFunctions.h"
#include "shell/uMessageText.h"

#include <memory>

namespace {
// Owns the shared instance; FreeInstance resets it, so the next Instance call builds a fresh
// manager.
std::unique_ptr<TManagerScales>& Holder()
{
    static std::unique_ptr<TManagerScales> instance;
    return instance;
}

// The lambda in Instance reads this at every call, so a provider set after the instance exists
// still takes effect.
std::function<int()>& UserProvider()
{
    static std::function<int()> provider;
    return provider;
}
} // namespace

TManagerScales& TManagerScales::Instance()
{
    auto& instance = Holder();
    if (!instance) {
        TEnvironment environment;
        environment.Connection = [] { return TConnectionFb::Instance(); };
        environment.FileName = THelpFunctions::SettingsFile();
        environment.CurrentUserId = [] { return UserProvider() ? UserProvider()() : 0; };
        environment.LogoFolder = THelpFunctions::LogoFolder();
        instance = std::make_unique<TManagerScales>(std::move(environment));
    }
    return *instance;
}

void TManagerScales::FreeInstance()
{
    Holder().reset();
}

void TManagerScales::SetCurrentUserProvider(std::function<int()> provider)
{
    UserProvider() = std::move(provider);
}

// The file name and logo folder reach the service before any load, so LoadScaleSettings reads the
// right file on the first GetAllScales.
TManagerScales::TManagerScales(TEnvironment environment)
    : m_fileName(environment.FileName),
      m_service(std::move(environment.Connection), std::move(environment.CurrentUserId))
{
    m_service.SetFileName(m_fileName);
    m_service.SetLogoFolder(environment.LogoFolder);
}

void TManagerScales::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    m_service.SetFileName(fileName);
}

TItemList<TScale>& TManagerScales::GetAllScales()
{
    // Rows are read first so that LoadScaleSettings can match each settings group by the scale's
    // id; setting m_activeStale makes the next GetActiveScales rebuild.
    if (ReloadScaleList) {
        m_service.LoadScaleRows(m_all);
        m_service.LoadScaleSettings(m_all);
        ReloadScaleList = false;
        m_activeStale = true;
    }
    return m_all;
}

TItemList<TScale>& TManagerScales::GetActiveScales()
{
    // Rebuilt after every load, also one that GetAllScales made first.
    if (!ReloadScaleList && !m_activeStale)
        return m_active;
    // m_activeStale is cleared only after GetAllScales has run, because a load inside it sets the
    // flag again and would otherwise force a needless rebuild next time.
    m_active.clear();
    const auto& all = GetAllScales();
    m_activeStale = false;
    for (const auto& scale : all) {
        if (scale->IsActive())
            m_active.push_back(CloneItem(*scale));
    }
    return m_active;
}

TItemList<TScale>& TManagerScales::GetScalesWorkingList()
{
    // Replaces any earlier working list and drops its unsaved edits; if nothing has been loaded
    // yet the result is empty.
    m_working = CloneList(m_all);
    return m_working;
}

TScale* TManagerScales::FindScale(int id)
{
    // Loads first if ReloadScaleList is set; the pointer returned points into the loaded list
    // itself, not into the active or working copies.
    for (const auto& scale : GetAllScales()) {
        if (scale->Id() == id)
            return scale.get();
    }
    return nullptr;
}

QString TManagerScales::GetScaleName(int id) const
{
    for (const auto& scale : m_all) {
        if (scale->Id() == id)
            return scale->Name();
    }
    return {};
}

int TManagerScales::GetWeighAxisWheelCanal(int id)
{
    const TScale* scale = FindScale(id);
    // Returns 0 when no loaded scale has the id.
    return scale ? scale->WeighAxisWheelCanal() : 0;
}

void TManagerScales::ValidateScales(TResultRec& result) const
{
    // Example: if the third scale of the working list has no name, Status is 2. Deleted scales are
    // skipped by both checks, and only the first failure is reported.
    result.Reset();
    result.Success = true;
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        const TScale& scale = *m_working[i];
        if (!scale.IsDeleted() && scale.Name().trimmed().isEmpty()) {
            result.Success = false;
            result.Status = int(i);
            //% "No name for scale!"
            result.ErrorMessage = qtTrId("strtxtManagerScales001");
            return;
        }
        // Photos meant for a folder that is not named would be lost at the first weighing.
        if (!scale.IsDeleted() && scale.CameraSavePictures() && scale.CameraSavePictureToDisk() &&
            scale.CameraPicturesPath().trimmed().isEmpty()) {
            result.Success = false;
            result.Status = int(i);
            //% "Scale %s stores its photos in a folder: choose the folder, or store them in the database."
            result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerScales002"), {scale.Name()});
            return;
        }
    }
}

void TManagerScales::SaveScales(TResultRec& result)
{
    // Validation leaves its failing index and message in result, so the service is called only
    // when every scale passed.
    ValidateScales(result);
    if (result.Success)
        m_service.SaveScaleList(m_working, result);
}
