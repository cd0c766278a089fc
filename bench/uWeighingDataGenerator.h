#pragma once
#include <QDateTime>

class TConnectionFb;

// Fills a database made from db/ with `count` weighings made from `start` on, one every 25
// seconds, on one scale (added as "Bench bridge" unless the database has a scale of that id):
// kinds 0, 1 and 2 in turn, vehicle numbers, axle totals. The rows are written by one statement
// in one transaction, so a hundred thousand take seconds.
namespace WeighingDataGenerator {
constexpr int ScaleId = 301;
void Generate(TConnectionFb& connection, int count, const QDateTime& start);

// Gives every stored weighing three attribute values, as a weighing type with attributes has
// them: a cargo (one of 5 dictionary entries), a customer (one of 50 elements) and a driver
// (short text, one of 20 names).
constexpr int CargoAttribute = 301;
constexpr int CustomerAttribute = 302;
constexpr int DriverAttribute = 303;
void AddAttributes(TConnectionFb& connection);
} // namespace WeighingDataGenerator
