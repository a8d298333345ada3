<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel draait al in de map %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Zantrel lijkt te draaien op de computer &quot;%1&quot; in de map %2. Als het daar niet draait, verwijder dan het vergrendelbestand %3 en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>De spelmap %1 kan niet worden gebruikt, omdat het vergrendelbestand %2 een map is. Verplaats of verwijder die map en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>De spelmap %1 kan niet worden gebruikt, omdat het vergrendelbestand %2 niet door Zantrel is gemaakt. Verplaats of verwijder het en start het spel opnieuw.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, een puzzel met gekleurde stukken en volle rechthoeken.
Zonder optie speelt het in de werkmap.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Speelt in de spelmap &lt;dir&gt;: maakt die zo nodig aan en kopieert er de levels, de handleiding en de liedjes van het spel in, zonder ooit een bestaand bestand te vervangen.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Speelt op dezelfde manier in de eigen spelmap van de speler, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Opent het spel en speelt de opname &lt;file&gt; af.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder en --user-folder sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder heeft de naam van een map nodig.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay heeft de bestandsnaam van een opname nodig.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; is geen map</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>de map &quot;%1&quot; kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>de map &quot;%1&quot; kan niet worden geopend</translation>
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
        <translation>Zantrel kan niet starten: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>Over Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Versie 3.01</translation>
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
        <translation>Kleuren kiezen...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Kies de tien kleuren van de stukken...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Klik om de achtergrondpatronen te doorlopen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Gesimuleerd: ongeveer %1 of meer stukken per spel, %2 punten per 100 stukken over %Ln spel</numerusform>
            <numerusform>Gesimuleerd: ongeveer %1 of meer stukken per spel, %2 punten per 100 stukken over %Ln spellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Gesimuleerd: ongeveer %1 stukken per spel, in %Ln spel %2 punten</numerusform>
            <numerusform>Gesimuleerd: ongeveer %1 stukken per spel, beste van %Ln spellen %2 punten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>Er kan niet in de spelmap %1 worden geschreven (%2). Je kunt spelen, maar er wordt niets bewaard als het spel stopt.</translation>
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
        <translation>Naam van deze versie:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Vormenset:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Grootte van het bord ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Aantal kleuren ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Tweekleurige stukken % (0-100):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Grootte van de rechthoek ( 1 - 24 in elke richting ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> &apos;Boze&apos; stukken % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Extra &apos;boze&apos; stukken per 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Oké</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Regels van het huidige level (wijzigingen worden genegeerd)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Spelontwerp</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Simuleren...</translation>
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
G E E N   R U I M T E   M E E R

S P E L   V O O R B I J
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
        <translation>Zantrel - Topscores</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Oké</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Topscores wissen</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Uitdaging %1</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Help!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n kleur, maak een rechthoek van %1 x %2 )</numerusform>
            <numerusform>   ( %n kleuren, maak een rechthoek van %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Kleuren wijzigen...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Muziekmap kiezen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Topscores tonen</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Huidige regels tonen</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Nieuw level toevoegen</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Dit level verwijderen</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Topscores bekijken...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Uitdaging van vandaag</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is beschadigd. Wat ervan gelezen kon worden, wordt gebruikt, en voordat het spel er voor het eerst overheen opslaat, blijft het bestand ernaast bewaard als &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>&quot;%1&quot; kan niet worden gelezen. Het spel gaat zonder verder en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>In de spelmap %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>Het bord en ernaast de rij van de volgende vier stukken. Enter pakt het volgende stuk of zet het vastgehouden stuk neer, de pijltjestoetsen verschuiven het een vakje, Spatie draait het, Escape legt het terug.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>De score van het lopende spel</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Beëindigt dit spel, biedt de score aan bij de topscores en begint een nieuw spel (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Neemt het laatst gepakte of neergezette stuk terug (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Opent de handleiding (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Het level dat gespeeld wordt; een ander kiezen start dat</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>De levellijst bevat %Ln level, zoveel als erin passen. Verwijder een level voordat je er een toevoegt.</numerusform>
            <numerusform>De levellijst bevat %Ln levels, zoveel als erin passen. Verwijder een level voordat je er een toevoegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Nieuw level</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Uitdaging %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>De opname %1 is beschadigd (%2) en kan dus niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>De opname %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>De opname &quot;%1&quot; is beschadigd. Ze blijft zoals ze is, en de bijbehorende topscore kan niet worden bekeken.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Muziek aan</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Score-animatie</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Vervagende vakjes</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Nieuwe stukken animeren</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Regels in titelbalk</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Gemaximaliseerd starten</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Kleursymbolen</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Wegspelen tonen</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>De handleiding kan niet worden geopend: het bestand %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>De handleiding kan niet worden geopend: er is geen programma gevonden om haar te tonen. Het is het bestand %1; elke webbrowser opent het.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Muziekmap kiezen (door er een MIDI-bestand in te kiezen)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>MIDI-bestanden (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Het liedje &quot;%1&quot; kan niet worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 punten: een opname (Escape stopt haar)</translation>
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
        <translation>%1. %2, %3 (geen opname)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (opname beschadigd)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Topscores bekijken</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>In het eigen tempo</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Vier keer zo snel</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Stap voor stap: Spatie speelt de volgende zet</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Escape stopt de opname.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
