/*
 * Declares one function that registers windows with the given main window.
 */
#pragma once

class TFormMainBrimora;

void RegisterTypeWindows(TFormMainBrimora& main);
