#pragma once
// The SQL console library's entry points, looked up by name (C linkage) by the program that loads
// it at run time. The console runs in the host's QApplication, on its main thread.
#include <cstdint>

extern "C" {
// Once, after loading and before the first console.
using TInitializeQuarvex = void (*)();
// Opens one more modeless console window and returns at once.
//   clientHandle   the address of the host's open Firebird::IAttachment; the console works on that
//                  attachment (its own transactions, no login) and never detaches it. 0: none.
//   databaseHandle a native attachment handle (isc_db_handle), used only when clientHandle is 0.
//   language       1 Polish, 2 English, 3 German; anything else gives English.
using TShowQuarvex = void (*)(std::uintptr_t clientHandle, std::uint32_t databaseHandle, int language);
// Once, before unloading: closes every console still open and frees what the library holds.
using TUnInitializeQuarvex = void (*)();
}

inline constexpr char QuarvexInitializeName[] = "InitializeQuarvex";
inline constexpr char QuarvexShowName[] = "ShowQuarvex";
inline constexpr char QuarvexUnInitializeName[] = "UnInitializeQuarvex";
// The library's file, beside the program.
inline constexpr char QuarvexLibraryFile[] = "libquarvex.so";
