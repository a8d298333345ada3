<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>Zantrel уже запущен в папке %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>Похоже, Zantrel запущен на компьютере «%1» в папке %2. Если это не так, удалите файл блокировки %3 и запустите игру снова.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>Игровую папку %1 нельзя использовать: её файл блокировки %2 — это папка. Переместите или удалите эту папку и запустите игру снова.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>Игровую папку %1 нельзя использовать: её файл блокировки %2 создан не Zantrel. Переместите или удалите его и запустите игру снова.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel — головоломка из цветных фигур и сплошных прямоугольников.
Без параметров игра идёт в рабочем каталоге.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Играет в игровой папке &lt;dir&gt;: при необходимости создаёт её и копирует в неё уровни, руководство и мелодии из комплекта игры, никогда не заменяя уже имеющийся файл.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Так же играет в собственной игровой папке игрока, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Открывает игру и воспроизводит запись &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Подробнее: «%1 --help».
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder и --user-folder исключают друг друга.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder требует имя папки.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay требует имя файла записи.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» — не папка</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>не удаётся перейти в папку «%1»</translation>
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
        <translation>Zantrel не может запуститься: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>О игре Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Версия 3.01</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>zantrel::CColoursDialog</name>
    <message>
        <source>Choose colours...</source>
        <translation>Выбор цветов...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Выберите десять цветов фигур...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Щёлкните, чтобы перебрать узоры фона:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>zantrel::CDifficultyEstimator</name>
    <message numerus="yes">
        <source>Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %n games</source>
        <translation>
            <numerusform>Симуляция: фигур за игру около %1 или больше, очков на 100 фигур: %2 (из %Ln игры)</numerusform>
            <numerusform>Симуляция: фигур за игру около %1 или больше, очков на 100 фигур: %2 (из %Ln игр)</numerusform>
            <numerusform>Симуляция: фигур за игру около %1 или больше, очков на 100 фигур: %2 (из %Ln игр)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Симуляция: фигур за игру около %1, лучший счёт из %Ln игры: %2</numerusform>
            <numerusform>Симуляция: фигур за игру около %1, лучший счёт из %Ln игр: %2</numerusform>
            <numerusform>Симуляция: фигур за игру около %1, лучший счёт из %Ln игр: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>В игровую папку %1 нельзя записывать (%2). Играть можно, но при выходе из игры ничего не сохранится.</translation>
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
        <translation>Название версии:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Набор форм:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Размер поля ( 8 - 24 ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Число цветов ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Фигуры в 2 цвета % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Размер прямоугольника ( 1 - 24 по каждой стороне ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> &apos;Злые&apos; фигуры % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Доп. &apos;злые&apos; фигуры на 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Правила текущего уровня (изменения не сохранятся)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Конструктор игры</translation>
    </message>
    <message>
        <source>Simulating...</source>
        <translation>Симуляция...</translation>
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
Н Е Т   М Е С Т А

И Г Р А   О К О Н Ч Е Н А
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Zantrel - Таблица рекордов</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Сбросить рекорды</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Испытание %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Nobody</translation>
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
        <translation>Новая</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Помощь</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n цвет, соберите прямоугольник %1 x %2 )</numerusform>
            <numerusform>   ( %n цвета, соберите прямоугольник %1 x %2 )</numerusform>
            <numerusform>   ( %n цветов, соберите прямоугольник %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Изменить цвета...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Папка с музыкой</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Таблица рекордов</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Текущие правила</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Добавить уровень</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Удалить этот уровень</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Смотреть рекорды...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Испытание дня</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О игре</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>Файл «%1» повреждён. Используется то, что удалось прочитать, а прежде чем игра впервые его перезапишет, файл сохраняется рядом под именем «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>Файл «%1» не читается. Игра продолжается без него и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>В игровой папке %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>Поле, а рядом очередь из четырёх следующих фигур. Enter берёт следующую фигуру или ставит взятую, стрелки сдвигают её на клетку, Пробел поворачивает, Escape возвращает её обратно.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>Счёт текущей игры</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Завершает эту игру, предлагает её счёт в таблицу рекордов и начинает новую (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Отменяет последнюю взятую или поставленную фигуру (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Открывает руководство (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>Текущий уровень; выбор другого запускает его</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>В списке %Ln уровень — больше не помещается. Удалите уровень, прежде чем добавлять новый.</numerusform>
            <numerusform>В списке %Ln уровня — больше не помещается. Удалите уровень, прежде чем добавлять новый.</numerusform>
            <numerusform>В списке %Ln уровней — больше не помещается. Удалите уровень, прежде чем добавлять новый.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>New Level</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Испытание %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>Запись %1 повреждена (%2), поэтому её нельзя воспроизвести.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Не удаётся прочитать запись %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>Запись «%1» повреждена. Она остаётся как есть, а её рекорд нельзя посмотреть.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Анимация счёта</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Угасающие клетки</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Анимация новых фигур</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Правила в заголовке</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Запускать развёрнутым</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Символы цветов</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Показывать очистку</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Не удаётся открыть руководство: файла %1 нет.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Не удаётся открыть руководство: не найдена программа для его показа. Это файл %1; его откроет любой веб-браузер.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Папка с музыкой (выберите в ней любой MIDI-файл)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Файлы MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Не удаётся воспроизвести мелодию «%1».</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, очков: %2 — запись (Escape её останавливает)</translation>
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
        <translation>%1. %2, %3 (нет записи)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (запись повреждена)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Смотреть рекорды</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>В своём темпе</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>В четыре раза быстрее</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>По шагам: Пробел играет следующий ход</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Escape останавливает запись.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
