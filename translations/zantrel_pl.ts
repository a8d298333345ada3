<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel działa już w folderze %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Wygląda na to, że Zantrel działa na komputerze „%1” w folderze %2. Jeśli tak nie jest, usuń plik blokady %3 i uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>Nie można użyć folderu gry %1, bo jego plik blokady %2 jest folderem. Przenieś lub usuń ten folder i uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>Nie można użyć folderu gry %1, bo jego plik blokady %2 nie został utworzony przez Zantrel. Przenieś go lub usuń i uruchom grę ponownie.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, łamigłówka z kolorowych klocków i pełnych prostokątów.
Bez opcji gra w katalogu roboczym.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Wyświetla tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Wyświetla wersję i kończy.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Gra w folderze gry &lt;dir&gt;: w razie potrzeby go tworzy i kopiuje do niego poziomy, instrukcję i utwory dołączone do gry, nigdy nie zastępując istniejącego pliku.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Gra w ten sam sposób we własnym folderze gry gracza, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Otwiera grę i odtwarza nagranie &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Więcej informacji: „%1 --help”.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder i --user-folder wykluczają się wzajemnie.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder wymaga nazwy folderu.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay wymaga nazwy pliku nagrania.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1” nie jest folderem</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>nie można wejść do folderu „%1”</translation>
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
        <translation>Nie można uruchomić Zantrel: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>O grze Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Wersja 3.01</translation>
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
        <translation>Wybierz kolory...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Wybierz dziesięć kolorów klocków...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Kliknij, aby przełączać wzory tła:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Symulacja: klocków na grę ok. %1 lub więcej, punktów na 100 klocków: %2 (z %Ln gry)</numerusform>
            <numerusform>Symulacja: klocków na grę ok. %1 lub więcej, punktów na 100 klocków: %2 (z %Ln gier)</numerusform>
            <numerusform>Symulacja: klocków na grę ok. %1 lub więcej, punktów na 100 klocków: %2 (z %Ln gier)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Symulacja: klocków na grę ok. %1, najlepszy wynik z %Ln gry: %2</numerusform>
            <numerusform>Symulacja: klocków na grę ok. %1, najlepszy wynik z %Ln gier: %2</numerusform>
            <numerusform>Symulacja: klocków na grę ok. %1, najlepszy wynik z %Ln gier: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>Nie można zapisywać w folderze gry %1 (%2). Możesz grać, ale po zakończeniu gry nic nie zostanie zapisane.</translation>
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
        <translation>Nazwa tej wersji:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Zestaw kształtów:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Rozmiar planszy ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Liczba kolorów ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Klocki 2-kolorowe % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Rozmiar prostokąta ( 1 - 24 w każdą stronę ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> &apos;Złośliwe&apos; klocki % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Dodatkowe &apos;złośliwe&apos; klocki co 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Zasady bieżącego poziomu (zmiany zostaną pominięte)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Projekt gry</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Symulacja...</translation>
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
B R A K   M I E J S C A

K O N I E C   G R Y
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
        <translation>Zantrel - Tabela rekordów</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Wyczyść rekordy</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Wyzwanie %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Nikt</translation>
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
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Pomoc!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n kolor, ułóż prostokąt %1 x %2 )</numerusform>
            <numerusform>   ( %n kolory, ułóż prostokąt %1 x %2 )</numerusform>
            <numerusform>   ( %n kolorów, ułóż prostokąt %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>P&amp;lik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Zmień kolory...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Folder muzyki</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Pokaż rekordy</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Pokaż bieżące zasady</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Dodaj nowy poziom</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Usuń ten poziom</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Obejrzyj rekordy...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Dzisiejsze wyzwanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>„%1” jest uszkodzony. Używane jest to, co dało się odczytać, a zanim gra po raz pierwszy go nadpisze, plik zostaje zachowany obok jako „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>Nie można odczytać „%1”. Gra toczy się dalej bez niego i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>W folderze gry %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>Plansza, a obok niej kolejka czterech następnych klocków. Enter bierze następny klocek lub kładzie trzymany, strzałki przesuwają go o pole, Spacja go obraca, Escape odkłada go z powrotem.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>Wynik bieżącej gry</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Kończy tę grę, zgłasza jej wynik do rekordów i zaczyna nową (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Cofa ostatni wzięty lub położony klocek (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Otwiera instrukcję (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Grany poziom; wybranie innego go uruchamia</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>Lista poziomów zawiera %Ln poziom, tyle, ile się mieści. Usuń poziom, zanim dodasz nowy.</numerusform>
            <numerusform>Lista poziomów zawiera %Ln poziomy, tyle, ile się mieści. Usuń poziom, zanim dodasz nowy.</numerusform>
            <numerusform>Lista poziomów zawiera %Ln poziomów, tyle, ile się mieści. Usuń poziom, zanim dodasz nowy.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Nowy poziom</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Wyzwanie %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>Nagranie %1 jest uszkodzone (%2), więc nie można go odtworzyć.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Nie można odczytać nagrania %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>Nagranie „%1” jest uszkodzone. Zostaje bez zmian, a jego rekordu nie można obejrzeć.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Animacja wyniku</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Zanikające pola</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Animuj nowe klocki</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Zasady w tytule okna</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Uruchamiaj zmaksymalizowane</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Symbole kolorów</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Pokaż zbijane pola</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Nie można otworzyć instrukcji: brak pliku %1.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Nie można otworzyć instrukcji: nie znaleziono programu, który by ją pokazał. To plik %1; otworzy go każda przeglądarka internetowa.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Folder muzyki (wybierz dowolny plik MIDI w tym folderze)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Pliki MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Nie można odtworzyć utworu „%1”.</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 pkt: nagranie (Escape je zatrzymuje)</translation>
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
        <translation>%1. %2, %3 (brak nagrania)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (nagranie uszkodzone)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Obejrzyj rekordy</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>We własnym tempie</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cztery razy szybciej</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Krok po kroku: Spacja odtwarza następny ruch</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Escape zatrzymuje nagranie.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Obejrzyj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
