#pragma once
// A full disk on demand, for the tests of what the game does when its writes fail. While it is
// on, every write to a database file or its journal fails as the disk would fail it
// (SQLITE_FULL, "database or disk is full"); reading goes on as before. A real full disk cannot
// be had reliably where the tests run (a small file system needs privileges to mount).
//
// The engine looks up the file layer when a connection opens, so the setting applies to the
// connections opened after it changes; every routine of the game opens its own.

void SimulateFullDisk(bool bFull);
