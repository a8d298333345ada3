<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel läuft schon im Ordner %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Zantrel scheint auf dem Rechner „%1“ im Ordner %2 zu laufen. Wenn es dort nicht läuft, lösche die Sperrdatei %3 und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>Der Spielordner %1 lässt sich nicht nutzen, weil seine Sperrdatei %2 ein Ordner ist. Verschiebe oder lösche diesen Ordner und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>Der Spielordner %1 lässt sich nicht nutzen, weil seine Sperrdatei %2 nicht von Zantrel stammt. Verschiebe oder lösche sie und starte das Spiel neu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, ein Rätselspiel aus farbigen Steinen und vollen Rechtecken.
Ohne Option spielt es im Arbeitsverzeichnis.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Spielt im Spielordner &lt;dir&gt;: legt ihn bei Bedarf an und kopiert die Level, das Handbuch und die Lieder des Spiels hinein, ohne eine vorhandene Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Spielt auf dieselbe Weise im eigenen Spielordner des Spielers, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Öffnet das Spiel und spielt die Aufzeichnung &lt;file&gt; ab.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Mehr dazu mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder und --user-folder schließen einander aus.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder braucht den Namen eines Ordners.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay braucht den Dateinamen einer Aufzeichnung.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>in den Ordner „%1“ kann nicht gewechselt werden</translation>
    </message>
</context>
<context>
    <name>StartProblem</name>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel cannot start: %1.</source>
        <translation>Zantrel kann nicht starten: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>Über Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Version 3.01</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zantrel::CColoursDialog</name>
    <message>
        <source>Choose colours...</source>
        <translation>Farben wählen...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Die zehn Farben der Steine wählen...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Klicken, um die Hintergrundmuster durchzugehen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Simuliert: etwa %1 oder mehr Steine pro Spiel, %2 Punkte je 100 Steine in %Ln Spiel</numerusform>
            <numerusform>Simuliert: etwa %1 oder mehr Steine pro Spiel, %2 Punkte je 100 Steine in %Ln Spielen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Simuliert: etwa %1 Steine pro Spiel, in %Ln Spiel bestenfalls %2 Punkte</numerusform>
            <numerusform>Simuliert: etwa %1 Steine pro Spiel, bestes von %Ln Spielen %2 Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>In den Spielordner %1 kann nicht geschrieben werden (%2). Du kannst spielen, aber beim Beenden wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
</context>
<context>
    <name>zantrel::CGameDesignDialog</name>
    <message>
        <source>Name of this version:</source>
        <translation>Name dieser Version:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Formensatz:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Spielfeldgröße ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Anzahl der Farben ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Zweifarbige Steine % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Größe des Rechtecks ( 1 - 24 in jeder Richtung ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> &apos;Böse&apos; Steine % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Extra &apos;böse&apos; Steine je 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Regeln des aktuellen Levels (Änderungen werden ignoriert)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Spiel entwerfen</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Simuliere...</translation>
    </message>
</context>
<context>
    <name>zantrel::CGameOverDialog</name>
    <message>
        <source>
N O   S P A C E   L E F T

G A M E   O V E R
</source>
        <translation>
K E I N   P L A T Z   M E H R

S P I E L   V O R B E I
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
</context>
<context>
    <name>zantrel::CHighScoreDialog</name>
    <message>
        <source>Zantrel - High Score Table</source>
        <translation>Zantrel - Bestenliste</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Tagesrätsel %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Niemand</translation>
    </message>
</context>
<context>
    <name>zantrel::CMainWindow</name>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n Farbe, Rechteck %1 x %2 bilden )</numerusform>
            <numerusform>   ( %n Farben, Rechteck %1 x %2 bilden )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Farben ändern...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Musikordner wählen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Aktuelle Regeln zeigen</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Neues Level anlegen</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Dieses Level löschen</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Spiele der Bestenliste ansehen...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Tagesrätsel von heute</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>„%1“ ist beschädigt. Was sich lesen ließ, wird verwendet, und bevor das Spiel zum ersten Mal darüber speichert, bleibt die Datei daneben als „%2“ erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>„%1“ kann nicht gelesen werden. Das Spiel geht ohne die Datei weiter und lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>Im Spielordner %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>Das Spielfeld und daneben die Reihe der nächsten vier Steine. Eingabe nimmt den nächsten Stein oder setzt den gehaltenen ab, die Pfeiltasten schieben ihn um ein Feld, die Leertaste dreht ihn, Esc legt ihn zurück.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>Die Punkte des laufenden Spiels</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Beendet dieses Spiel, bietet seine Punkte der Bestenliste an und beginnt ein neues (Strg+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Nimmt den zuletzt genommenen oder gesetzten Stein zurück (Strg+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Öffnet das Handbuch (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Das gespielte Level; ein anderes zu wählen startet es</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>Die Levelliste enthält %Ln Level, so viele sie fassen kann. Lösche ein Level, bevor du ein neues anlegst.</numerusform>
            <numerusform>Die Levelliste enthält %Ln Level, so viele sie fassen kann. Lösche ein Level, bevor du ein neues anlegst.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Tagesrätsel %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>Die Aufzeichnung %1 ist beschädigt (%2) und kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Die Aufzeichnung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>Die Aufzeichnung „%1“ ist beschädigt. Sie bleibt, wie sie ist, und ihr Spiel der Bestenliste lässt sich nicht ansehen.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Musik an</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Punkte-Animation</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Verblassende Felder</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Neue Steine animieren</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Regeln im Fenstertitel</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Maximiert starten</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Farbsymbole</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Abräumen zeigen</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Das Handbuch lässt sich nicht öffnen: Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Das Handbuch lässt sich nicht öffnen: Es wurde kein Programm gefunden, das es zeigt. Es ist die Datei %1; jeder Webbrowser öffnet sie.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Musikordner wählen (eine beliebige MIDI-Datei darin auswählen)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>MIDI-Dateien (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Das Lied „%1“ kann nicht gespielt werden.</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 Punkte: eine Aufzeichnung (Esc beendet sie)</translation>
    </message>
</context>
<context>
    <name>zantrel::CWatchHighScoresDialog</name>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>%1. %2, %3 (no recording)</source>
        <translation>%1. %2, %3 (keine Aufzeichnung)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (Aufzeichnung beschädigt)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Spiele der Bestenliste ansehen</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>In ihrem eigenen Tempo</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Viermal so schnell</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Schritt für Schritt: Leertaste spielt den nächsten Zug</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Esc beendet die Aufzeichnung.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
