#pragma once
// How to send a top score to the maker, with the copy of the database the e-mail is to carry.

#include <string>

#include <QDialog>

#include "engine/MGlobal.h"

class Messenger;

// Copies the database of sDBPath into sTargetFolder for e-mailing, replacing an earlier copy and
// making whatever part of the folder is missing. Tells the user how it went either way; true
// when the copy is there.
bool CopyScoreDatabase(const std::string& sDBPath, const std::string& sTargetFolder, Messenger& messenger);

class FSendScore : public QDialog {
    Q_OBJECT

public:
    FSendScore(MGlobal& g, Messenger& messenger, QWidget* parent = nullptr);

private:
    MGlobal& mGlobal;
    Messenger& mMessenger;
};
