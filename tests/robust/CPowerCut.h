#pragma once
// A power cut for the crash tests. A process that crashes leaves all it
// wrote in the system's cache; a power cut keeps only what reached the disk.
// Installed in a forked writer, this is SQLite's default file system for the
// process: it passes every call through to SQLite's own ("unix") and keeps
// beside it a model of what a disk that loses every unsynced write would
// hold:
//
// - a file's bytes as of its last sync, and the writes and truncations
//   made since;
// - a folder's names as they are now, and as of its last sync; a name
//   points at a file, and a name made, removed or renamed lasts only once
//   its folder is synced.
//
// A file first met that is already on disk is taken as durable, name and
// bytes, as it stands; a file an open makes exists, but not durably. SQLite
// syncs the folder of a journal it made at the journal's first sync, and of
// a file it deletes when it asks to (synchronous EXTRA); the model does the
// same. Renames and folder syncs come from files::RenameDurably and
// files::SyncFolderOf (their folder watch). Files the model never met (those
// written by other means) are left as a cut finds them.
//
// The file system claims no atomic and no ordered writes, and offers no
// memory map and no shared memory: enough for the rollback journal.
//
// A cut point is the moment right after a durability event: a file synced,
// a folder synced (the folder sync of a journal's first sync is an event of
// its own, after the journal's), a file deleted, a file renamed. Events are
// numbered 1, 2, ... from the last CountFrom (or from Install). Cut point k
// leaves the disk as a power cut right after event k would; a cut before
// event 1 leaves what was there when counting began. A writer in a forked
// child is cut like this:
//
//     CPowerCut::Install();        // before any connection opens
//     ...                          // open, set up
//     CPowerCut::CountFrom();      // the routine begins
//     CPowerCut::SetCutAt(k, 77);  // k from 1 to Events() of a whole run
//     Routine();
//     CPowerCut::Cut();            // the cut just after it returned
//     _exit(0);

#include <functional>
#include <string>

enum class CDurabilityEvent { FileSynced, FolderSynced, Deleted, Renamed };

class CPowerCut {
public:
    // Makes the model SQLite's default file system and watches the renames
    // and folder syncs. Once, in a forked child, before any connection
    // opens: a connection opened before writes past the model.
    static void Install();

    // The events are numbered from here on (the routine's start).
    static void CountFrom();
    // The events since counting began.
    static int Events();

    // Told after each event, with its number and the path it concerns (the
    // folder for a folder sync, the new name for a rename).
    using CEventHook = std::function<void(int event, CDurabilityEvent what, const std::string& path)>;
    static void SetEventHook(CEventHook hook);
    // Right after event number event (after the hook heard of it): Cut()
    // and _exit(status). 0 cuts nowhere.
    static void SetCutAt(int event, int status);

    // Puts the disk as a power cut now would leave it: every name the model
    // knows holds, if it is durable, its file's synced bytes; a name that is
    // not durable is removed. Nothing may write after it: the caller _exits.
    static void Cut();
};
