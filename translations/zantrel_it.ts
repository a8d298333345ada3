<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel è già in esecuzione nella cartella %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Sembra che Zantrel sia in esecuzione sul computer «%1» nella cartella %2. Se non è così, elimina il file di blocco %3 e riavvia il gioco.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>La cartella di gioco %1 non si può usare, perché il suo file di blocco %2 è una cartella. Sposta o elimina quella cartella e riavvia il gioco.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>La cartella di gioco %1 non si può usare, perché il suo file di blocco %2 non è stato creato da Zantrel. Spostalo o eliminalo e riavvia il gioco.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, un rompicapo di pezzi colorati e rettangoli pieni.
Senza opzioni gioca nella cartella di lavoro.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Gioca nella cartella di gioco &lt;dir&gt;: la crea se serve e vi copia i livelli, il manuale e i brani forniti con il gioco, senza mai sostituire un file già presente.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Gioca allo stesso modo nella cartella di gioco del giocatore, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Apre il gioco e riproduce la registrazione &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prova «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder e --user-folder si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder richiede il nome di una cartella.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay richiede il nome del file di una registrazione.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» non è una cartella</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>impossibile entrare nella cartella «%1»</translation>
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
        <translation>Zantrel non può avviarsi: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>Informazioni su Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Versione 3.01</translation>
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
        <translation>Scegli i colori...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Scegli i dieci colori dei pezzi...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Clic per scorrere gli sfondi disponibili:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Simulato: circa %1 pezzi o più a partita, %2 punti ogni 100 pezzi in %Ln partita</numerusform>
            <numerusform>Simulato: circa %1 pezzi o più a partita, %2 punti ogni 100 pezzi in %Ln partite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Simulato: circa %1 pezzi a partita, in %Ln partita %2 punti</numerusform>
            <numerusform>Simulato: circa %1 pezzi a partita, migliore di %Ln partite %2 punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>Impossibile scrivere nella cartella di gioco %1 (%2). Puoi giocare, ma alla fine del gioco non verrà salvato nulla.</translation>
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
        <translation>Nome di questa versione:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Set di forme:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Dimensione griglia ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Numero di colori ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Pezzi bicolori % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Dimensione del rettangolo ( 1 - 24 per lato ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> Pezzi &apos;cattivi&apos; % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Pezzi &apos;cattivi&apos; extra ogni 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Va bene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Regole del livello attuale (le modifiche saranno ignorate)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Progetta il gioco</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Simulazione...</translation>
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
N E S S U N O   S P A Z I O

P A R T I T A   F I N I T A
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
        <translation>Zantrel - Tabella dei record</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Va bene</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Azzera record</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Sfida %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Nessuno</translation>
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
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aiuto!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n colore, forma un rettangolo %1 x %2 )</numerusform>
            <numerusform>   ( %n colori, forma un rettangolo %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Cambia colori...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Cartella musica</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Mostra record</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Mostra regole attuali</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Aggiungi livello</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Elimina questo livello</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Guarda i record...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Sfida di oggi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>«%1» è danneggiato. Si usa quanto è stato possibile leggere e, prima che il gioco lo sovrascriva la prima volta, il file viene conservato accanto come «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>«%1» non si può leggere. Il gioco continua senza e lascia il file così com&apos;è.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>Nella cartella di gioco %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>La griglia e, accanto, la coda dei prossimi quattro pezzi. Invio prende il pezzo successivo o lascia quello in mano, le frecce lo spostano di una casella, Spazio lo ruota, Esc lo rimette a posto.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>Il punteggio della partita in corso</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Termina questa partita, propone il punteggio ai record e ne inizia una nuova (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Annulla l&apos;ultimo pezzo preso o lasciato (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Apre il manuale (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Il livello in gioco; sceglierne un altro lo avvia</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>L&apos;elenco dei livelli ne contiene %Ln, il massimo possibile. Elimina un livello prima di aggiungerne un altro.</numerusform>
            <numerusform>L&apos;elenco dei livelli ne contiene %Ln, il massimo possibile. Elimina un livello prima di aggiungerne un altro.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Sfida %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>La registrazione %1 è danneggiata (%2), quindi non si può riprodurre.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Impossibile leggere la registrazione %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>La registrazione «%1» è danneggiata. Viene lasciata com&apos;è e il suo record non si può guardare.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Animazione punteggio</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Caselle in dissolvenza</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Anima i nuovi pezzi</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Regole nel titolo</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Avvia a tutto schermo</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Simboli dei colori</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Mostra eliminazioni</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Impossibile aprire il manuale: il file %1 non c&apos;è.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Impossibile aprire il manuale: non è stato trovato un programma per mostrarlo. È il file %1; qualsiasi browser web lo apre.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Cartella musica (scegli un qualsiasi file MIDI al suo interno)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>File MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Impossibile riprodurre il brano «%1».</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 punti: una registrazione (Esc la ferma)</translation>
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
        <translation>%1. %2, %3 (nessuna registrazione)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (registrazione danneggiata)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Guarda i record</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>Al suo ritmo</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quattro volte più veloce</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Passo passo: Spazio gioca la mossa successiva</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Esc ferma la registrazione.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
