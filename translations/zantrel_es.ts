<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel ya se está ejecutando en la carpeta %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Parece que Zantrel se está ejecutando en el ordenador «%1» en la carpeta %2. Si no es así, borra el archivo de bloqueo %3 y vuelve a iniciar el juego.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>No se puede usar la carpeta de juego %1 porque su archivo de bloqueo %2 es una carpeta. Muévela o bórrala y vuelve a iniciar el juego.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>No se puede usar la carpeta de juego %1 porque su archivo de bloqueo %2 no lo creó Zantrel. Muévelo o bórralo y vuelve a iniciar el juego.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, un rompecabezas de piezas de colores y rectángulos macizos.
Sin opciones se juega en el directorio de trabajo.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Juega en la carpeta de juego &lt;dir&gt;: la crea si hace falta y copia en ella los niveles, el manual y las canciones que trae el juego, sin reemplazar ningún archivo que ya esté.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Juega del mismo modo en la carpeta de juego propia del jugador, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Abre el juego y reproduce la grabación &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder y --user-folder se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder necesita el nombre de una carpeta.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay necesita el nombre de archivo de una grabación.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>no se puede entrar en la carpeta «%1»</translation>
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
        <translation>Zantrel no puede arrancar: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>Acerca de Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Versión 3.01</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
    </message>
</context>
<context>
    <name>zantrel::CColoursDialog</name>
    <message>
        <source>Choose colours...</source>
        <translation>Elegir colores...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Elige los diez colores de las piezas...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Haz clic para recorrer los fondos disponibles:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Simulado: unas %1 piezas o más por partida, %2 puntos cada 100 piezas en %Ln partida</numerusform>
            <numerusform>Simulado: unas %1 piezas o más por partida, %2 puntos cada 100 piezas en %Ln partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Simulado: unas %1 piezas por partida, en %Ln partida %2 puntos</numerusform>
            <numerusform>Simulado: unas %1 piezas por partida, la mejor de %Ln partidas %2 puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>No se puede escribir en la carpeta de juego %1 (%2). Puedes jugar, pero al terminar no se guardará nada.</translation>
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
        <translation>Nombre de esta versión:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Juego de formas:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Tamaño del tablero ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Número de colores ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Piezas bicolores % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Tamaño del rectángulo ( 1 - 24 en cada lado ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> Piezas &apos;malas&apos; % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Piezas &apos;malas&apos; extra cada 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Reglas del nivel actual (los cambios no se guardan)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Diseño de juego</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Simulando...</translation>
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
N O   Q U E D A   S I T I O

F I N   D E   L A   P A R T I D A
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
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
        <translation>Zantrel - Tabla de récords</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Reto %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Nadie</translation>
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
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n color, forma un rectángulo de %1 x %2 )</numerusform>
            <numerusform>   ( %n colores, forma un rectángulo de %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Cambiar colores...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Carpeta de música</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Ver récords</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Ver reglas actuales</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Añadir nivel nuevo</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Borrar este nivel</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Ver partidas de récord...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Reto de hoy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>«%1» está dañado. Se usa lo que se pudo leer y, antes de que el juego lo sobrescriba por primera vez, el archivo se guarda a su lado como «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>«%1» no se puede leer. El juego sigue sin él y deja el archivo tal como está.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>En la carpeta de juego %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>El tablero y, a su lado, la cola de las cuatro piezas siguientes. Intro toma la siguiente pieza o suelta la que tienes, las flechas la mueven una casilla, Espacio la gira y Escape la devuelve.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>La puntuación de la partida en curso</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Termina esta partida, ofrece su puntuación a los récords y empieza otra (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Deshace la última pieza tomada o soltada (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Abre el manual (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>El nivel en juego; al elegir otro, empieza</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>La lista de niveles tiene %Ln nivel, todos los que caben. Borra un nivel antes de añadir otro.</numerusform>
            <numerusform>La lista de niveles tiene %Ln niveles, todos los que caben. Borra un nivel antes de añadir otro.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Nivel nuevo</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Reto %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>La grabación %1 está dañada (%2), así que no se puede reproducir.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>No se puede leer la grabación %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>La grabación «%1» está dañada. Se deja tal como está y su partida de récord no se puede ver.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Animar puntuación</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Casillas que se desvanecen</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Animar piezas nuevas</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Reglas en el título</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Iniciar maximizado</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Símbolos de color</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Mostrar despejes</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>No se puede abrir el manual: el archivo %1 no está.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>No se puede abrir el manual: no se encontró ningún programa para mostrarlo. Es el archivo %1; cualquier navegador web lo abre.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Carpeta de música (elige cualquier archivo MIDI que contenga)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Archivos MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>No se puede reproducir la canción «%1».</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 puntos: una grabación (Escape la detiene)</translation>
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
        <translation>%1. %2, %3 (sin grabación)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (grabación dañada)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Ver partidas de récord</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>A su propio ritmo</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cuatro veces más rápido</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Paso a paso: Espacio juega el siguiente movimiento</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Escape detiene la grabación.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
