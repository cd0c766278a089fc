#pragma once
#include <QString>

// One setting the operator makes on the indicator's own keypad so that it talks to the program.
class TItemMeasurerSetting {
public:
    TItemMeasurerSetting(QString parameter, QString settingValue)
        : Parameter(std::move(parameter)), SettingValue(std::move(settingValue))
    {
    }
    QString Parameter;
    QString SettingValue;
};
