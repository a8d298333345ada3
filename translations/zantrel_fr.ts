<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel tourne déjà dans le dossier %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Zantrel semble tourner sur l&apos;ordinateur « %1 » dans le dossier %2. Si ce n&apos;est pas le cas, supprimez le fichier de verrou %3 et relancez le jeu.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>Le dossier de jeu %1 est inutilisable, car son fichier de verrou %2 est un dossier. Déplacez ou supprimez ce dossier, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>Le dossier de jeu %1 est inutilisable, car son fichier de verrou %2 n&apos;a pas été créé par Zantrel. Déplacez-le ou supprimez-le, puis relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, un casse-tête de pièces colorées et de rectangles pleins.
Sans option, il joue dans le répertoire de travail.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Affiche cette aide et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Affiche la version et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Joue dans le dossier de jeu &lt;dir&gt; : le crée si besoin et y copie les niveaux, le manuel et les morceaux fournis avec le jeu, sans jamais remplacer un fichier présent.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Joue de la même façon dans le dossier de jeu du joueur, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Ouvre le jeu et rejoue l&apos;enregistrement &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder et --user-folder s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder demande un nom de dossier.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay demande le nom de fichier d&apos;un enregistrement.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>« %1 » n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>impossible d&apos;entrer dans le dossier « %1 »</translation>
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
        <translation>Zantrel ne peut pas démarrer : %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>À propos de Zantrel!</translation>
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
        <translation>Choisir les couleurs...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Choisissez les dix couleurs des pièces...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Cliquez pour passer d&apos;un motif de fond à l&apos;autre :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Simulé : environ %1 pièces ou plus par partie, %2 points par 100 pièces sur %Ln partie</numerusform>
            <numerusform>Simulé : environ %1 pièces ou plus par partie, %2 points par 100 pièces sur %Ln parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Simulé : environ %1 pièces par partie, en %Ln partie %2 points</numerusform>
            <numerusform>Simulé : environ %1 pièces par partie, meilleure de %Ln parties %2 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>Impossible d&apos;écrire dans le dossier de jeu %1 (%2). Vous pouvez jouer, mais rien ne sera enregistré à la fin du jeu.</translation>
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
        <translation>Nom de cette version :</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Jeu de formes :</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Taille du plateau ( 8 - 24 ) :</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Nombre de couleurs ( 1 - 10 ) :</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Pièces bicolores % ( 0 - 100 ) :</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Taille du rectangle ( 1 - 24 dans chaque sens ) :</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> Pièces &apos;vicieuses&apos; % (0-20) :</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Pièces &apos;vicieuses&apos; en plus par 1000 :</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>D&apos;accord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Règles du niveau en cours (les changements seront ignorés)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Conception du jeu</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Simulation...</translation>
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
P L U S   D E   P L A C E

P A R T I E   T E R M I N É E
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
        <translation>Zantrel - Meilleurs scores</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>D&apos;accord</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Défi %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Personne</translation>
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
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide !</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n couleur, formez un rectangle de %1 x %2 )</numerusform>
            <numerusform>   ( %n couleurs, formez un rectangle de %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Changer les couleurs...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Dossier de musique</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Règles en cours</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Supprimer ce niveau</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Revoir les meilleurs scores...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>« %1 » est endommagé. Ce qui a pu en être lu est utilisé et, avant que le jeu ne l&apos;écrase pour la première fois, le fichier est conservé à côté sous le nom « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>« %1 » est illisible. Le jeu continue sans lui et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>Dans le dossier de jeu %1 :</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>Le plateau et, à côté, la file des quatre pièces suivantes. Entrée prend la pièce suivante ou pose celle tenue, les flèches la déplacent d&apos;une case, Espace la fait tourner, Échap la remet en place.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>Le score de la partie en cours</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Termine cette partie, propose son score aux meilleurs scores et en commence une nouvelle (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Annule la dernière pièce prise ou posée (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Ouvre le manuel (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Le niveau en cours ; en choisir un autre le lance</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>La liste des niveaux en contient %Ln, le maximum. Supprimez un niveau avant d&apos;en ajouter un autre.</numerusform>
            <numerusform>La liste des niveaux en contient %Ln, le maximum. Supprimez un niveau avant d&apos;en ajouter un autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Défi %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>L&apos;enregistrement %1 est endommagé (%2) et ne peut pas être rejoué.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Impossible de lire l&apos;enregistrement %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>L&apos;enregistrement « %1 » est endommagé. Il est laissé tel quel et son meilleur score ne peut pas être revu.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Animation du score</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Cases en fondu</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Animer les nouvelles pièces</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Règles dans le titre</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Symboles des couleurs</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Montrer les effacements</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Impossible d&apos;ouvrir le manuel : le fichier %1 est absent.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Impossible d&apos;ouvrir le manuel : aucun programme pour l&apos;afficher n&apos;a été trouvé. C&apos;est le fichier %1 ; n&apos;importe quel navigateur web l&apos;ouvre.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Dossier de musique (choisissez un fichier MIDI qui s&apos;y trouve)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Fichiers MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Impossible de jouer le morceau « %1 ».</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 points : un enregistrement (Échap l&apos;arrête)</translation>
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
        <translation>%1. %2, %3 (pas d&apos;enregistrement)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (enregistrement endommagé)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Revoir les meilleurs scores</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>À son propre rythme</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatre fois plus vite</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Pas à pas : Espace joue le coup suivant</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Échap arrête l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
