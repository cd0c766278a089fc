#pragma once
#include "cDataSourceCatalogues.h"
#include "cServiceWeightingType.h"
#include "data/uDetailSource.h"

#include <QLoggingCategory>

#include <memory>

class IAccessRights;
class TConnectionFb;
class TManagerElemAttribTypes;

Q_DECLARE_LOGGING_CATEGORY(lcWeightingTypes)

// Weighing types with their attributes and the weighing types offered at each scale: the
// loaded lists the stations and lists read, and the working copies the weighing types window
// edits through four grid models.
class TManagerWeightingTypes {
public:
    TManagerWeightingTypes(TConnectionFb& connection, IAccessRights& access,
                           TManagerElemAttribTypes& catalogue, TServiceWeightingType::TScaleSource scales);
    TManagerWeightingTypes(const TManagerWeightingTypes&) = delete;
    TManagerWeightingTypes& operator=(const TManagerWeightingTypes&) = delete;
    // The program's instance; it and SetScaleSource are defined with the program's other managers
    // (shell/uProgramManagers.cpp).
    static TManagerWeightingTypes& Instance();
    static void FreeInstance();
    // Where the program's instance takes its scales from (the scales manager, once it exists).
    static void SetScaleSource(TServiceWeightingType::TScaleSource scales);

    bool ReloadWeightingTypes() const { return m_reloadTypes; }
    void SetReloadWeightingTypes(bool value) { m_reloadTypes = value; }
    bool ReloadScales() const { return m_reloadScales; }
    void SetReloadScales(bool value) { m_reloadScales = value; }

    // Look-ups for other parts; none changes the database.
    const TItemList<TWeightingType>& GetWeightingTypes();
    const TItemList<TScaleWeighting>& GetScales();
    // Copies of the scale's assignments that are active or of the current type, in order.
    void GetScaleWeightingTypes(int idScale, int currentTypeId, TItemList<TWeightingForScale>& target);
    // The weighing types used at a scale; with allScales and scale 0, at any scale, each once.
    void GetUsedWeightingTypes(TItemList<TWeightingType>& target, int idScale, bool allScales);
    void GetTypeAttributes(int idWeightingType, TItemList<TWeightingAttribType>& target);
    const TWeightingType* FindWeightingType(int id);
    QString GetWeightingTypeName(int id);
    // Axes, Single, Double: names of the weighing kinds 0, 1 and 2.
    const TItemList<TItemDBBase>& WeightingKindNames() const { return m_kindNames; }

    // The weighing types window.
    TDataSourceScaleWeighting* GetScalesSource();
    TDataSourceWeightingTypes* GetWeightingTypesSource();
    TItemList<TWeightingType>& WeightingTypesWorkingList() { return m_workTypes; }
    TItemList<TScaleWeighting>& ScalesWorkingList() { return m_workScales; }
    void SetFocusedWeightingType(int index);
    void SetFocusedScale(int index);
    TDataSourceWeightingAttribType* AttributesSource() const { return m_attributes.Model(); }
    TDataSourceWeightingForScale* AssignmentsSource() const { return m_assignments.Model(); }
    TResultRec AddWeightingType();
    TResultRec AddTypeAttribute();
    TResultRec AddTypeToScale(const TWeightingType& type);
    TResultRec DeleteWeightingType(int index);
    TResultRec DeleteTypeAttribute(int index);
    TResultRec DeleteScaleAssignment(int index);
    bool MoveAttributeUp(int index, QString* warning = nullptr);
    bool MoveAttributeDown(int index, QString* warning = nullptr);
    // Mode 0 all, 1 scale assignments, 2 weighing types.
    TResultRec ValidateWeightingTypes(int mode) const;
    TResultRec SaveWeightingTypes(int mode);
    void ClearWorkingLists();

    // Whether the window's grids hold edits not saved yet.
    bool HasUnsavedChanges() const;

private:
    void LoadTypesIfFlagged();
    void LoadScalesIfFlagged();
    TWeightingType* FocusedType() const;
    TScaleWeighting* FocusedScale() const;
    void HookDefault(TWeightingForScale& entry);
    bool MoveAttribute(int index, int step, QString* warning);

    IAccessRights& m_access;
    TManagerElemAttribTypes& m_catalogue;
    TServiceWeightingType m_service;
    TServiceWeightingType::TScaleSource m_scaleSource;
    TItemList<TWeightingType> m_types;
    TItemList<TScaleWeighting> m_scales;
    TItemList<TWeightingType> m_workTypes;
    TItemList<TScaleWeighting> m_workScales;
    TItemList<TItemDBBase> m_kindNames;
    std::unique_ptr<TDataSourceWeightingTypes> m_typesSource;
    std::unique_ptr<TDataSourceScaleWeighting> m_scalesSource;
    TDetailSource<TWeightingAttribType> m_attributes;
    TDetailSource<TWeightingForScale> m_assignments;
    int m_focusedType = -1;
    int m_focusedScale = -1;
    bool m_reloadTypes = true;
    bool m_reloadScales = true;
};
