<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CGameFolderLock</name>
    <message>
        <source>Zantrel is already running in the folder %1.</source>
        <translation>O Zantrel já está rodando na pasta %1.</translation>
    </message>
    <message>
        <source>Zantrel seems to be running on the computer &quot;%1&quot; in the folder %2. If it is not running there, delete the lock file %3 and start the game again.</source>
        <translation>O Zantrel parece estar rodando no computador &quot;%1&quot; na pasta %2. Se não estiver, apague o arquivo de bloqueio %3 e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder away or delete it, and start the game again.</source>
        <translation>A pasta de jogo %1 não pode ser usada, porque seu arquivo de bloqueio %2 é uma pasta. Mova ou apague essa pasta e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be used, because its lock file %2 is not a lock file that Zantrel made. Move it away or delete it, and start the game again.</source>
        <translation>A pasta de jogo %1 não pode ser usada, porque seu arquivo de bloqueio %2 não foi criado pelo Zantrel. Mova-o ou apague-o e inicie o jogo de novo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zantrel, a puzzle of coloured pieces and solid rectangles.
Without an option it plays in the working directory.</source>
        <translation>Zantrel, um quebra-cabeça de peças coloridas e retângulos cheios.
Sem opções, joga na pasta de trabalho.</translation>
    </message>
    <message>
        <source>Prints this help and ends.</source>
        <translation>Mostra esta ajuda e encerra.</translation>
    </message>
    <message>
        <source>Prints the version and ends.</source>
        <translation>Mostra a versão e encerra.</translation>
    </message>
    <message>
        <source>Plays in the game folder &lt;dir&gt;: makes it if needed and copies into it the levels, manual and songs that come with the game, never replacing a file that is there.</source>
        <translation>Joga na pasta de jogo &lt;dir&gt;: cria-a se preciso e copia para ela os níveis, o manual e as músicas que vêm com o jogo, sem nunca substituir um arquivo que já esteja lá.</translation>
    </message>
    <message>
        <source>Plays in the player&apos;s own game folder, %1, in the same way.</source>
        <translation>Joga da mesma forma na pasta de jogo do próprio jogador, %1.</translation>
    </message>
    <message>
        <source>Opens the game and plays the recording &lt;file&gt;.</source>
        <translation>Abre o jogo e reproduz a gravação &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder and --user-folder exclude each other.</source>
        <translation>--folder e --user-folder são mutuamente exclusivas.</translation>
    </message>
    <message>
        <source>--folder needs a folder&apos;s name.</source>
        <translation>--folder precisa do nome de uma pasta.</translation>
    </message>
    <message>
        <source>--replay needs a recording&apos;s file name.</source>
        <translation>--replay precisa do nome do arquivo de uma gravação.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; não é uma pasta</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>não é possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;</source>
        <translation>não é possível entrar na pasta &quot;%1&quot;</translation>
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
        <translation>O Zantrel não pode iniciar: %1.</translation>
    </message>
</context>
<context>
    <name>zantrel::CAboutDialog</name>
    <message>
        <source>About Zantrel!</source>
        <translation>Sobre o Zantrel!</translation>
    </message>
    <message>
        <source>Zantrel! Version 3.01</source>
        <translation>Zantrel! Versão 3.01</translation>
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
        <translation>Escolher cores...</translation>
    </message>
    <message>
        <source>Select the ten piece colours...</source>
        <translation>Escolha as dez cores das peças...</translation>
    </message>
    <message>
        <source>Click to cycle through available background patterns:</source>
        <translation>Clique para percorrer os padrões de fundo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
            <numerusform>Simulado: cerca de %1 peças ou mais por partida, %2 pontos a cada 100 peças em %Ln partida</numerusform>
            <numerusform>Simulado: cerca de %1 peças ou mais por partida, %2 pontos a cada 100 peças em %Ln partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simulated: about %1 pieces a game, best of %n games %2 points</source>
        <translation>
            <numerusform>Simulado: cerca de %1 peças por partida, em %Ln partida %2 pontos</numerusform>
            <numerusform>Simulado: cerca de %1 peças por partida, melhor de %Ln partidas %2 pontos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zantrel::CGameApp</name>
    <message>
        <source>The game folder %1 cannot be written (%2). You can play, but nothing will be saved when the game ends.</source>
        <translation>Não é possível gravar na pasta de jogo %1 (%2). Você pode jogar, mas nada será salvo quando o jogo terminar.</translation>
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
        <translation>Nome desta versão:</translation>
    </message>
    <message>
        <source>Use shape set:</source>
        <translation>Conjunto de formas:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Board size ( 8 - 24 ):</source>
        <translation>Tabuleiro ( 8 - 24 casas ):</translation>
    </message>
    <message>
        <source>Number of colours ( 1 - 10 ):</source>
        <translation>Número de cores ( 1 - 10 ):</translation>
    </message>
    <message>
        <source>Two-colour pieces % ( 0 - 100 ):</source>
        <translation>Peças bicolores % ( 0 - 100 ):</translation>
    </message>
    <message>
        <source>Select rectangle size ( 1 - 24 on either dimension ):</source>
        <translation>Tamanho do retângulo ( 1 - 24 em cada lado ):</translation>
    </message>
    <message>
        <source> &apos;Evil&apos; pieces % ( 0 - 20 ):</source>
        <translation> Peças &apos;malvadas&apos; % ( 0 - 20 ):</translation>
    </message>
    <message>
        <source>Extra &apos;Evil&apos; pieces every 1000:</source>
        <translation>Peças &apos;malvadas&apos; extras a cada 1000:</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rules of current level (changes will be ignored)</source>
        <translation>Regras do nível atual (as alterações serão ignoradas)</translation>
    </message>
    <message>
        <source>Zantrel! Game Design Dialog</source>
        <translation>Zantrel! Projeto de jogo</translation>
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
S E M   E S P A Ç O

F I M   D E   J O G O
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
        <translation>Zantrel - Tabela de recordes</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Apagar recordes</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Desafio %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <extracomment>A name in the high-score file, which holds Latin-1 letters only.</extracomment>
        <translation>Ninguém</translation>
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
        <translation>Nova</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Ajuda!</translation>
    </message>
    <message numerus="yes">
        <source>   ( %n colours, Make %1 x %2 rectangle )</source>
        <translation>
            <numerusform>   ( %n cor, forme um retângulo de %1 x %2 )</numerusform>
            <numerusform>   ( %n cores, forme um retângulo de %1 x %2 )</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Prefs</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Change Colours...</source>
        <translation>Mudar cores...</translation>
    </message>
    <message>
        <source>Set Music Folder</source>
        <translation>Pasta de músicas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Ver recordes</translation>
    </message>
    <message>
        <source>Show Current Rules</source>
        <translation>Ver regras atuais</translation>
    </message>
    <message>
        <source>Add New Level</source>
        <translation>Adicionar nível</translation>
    </message>
    <message>
        <source>Delete This Level</source>
        <translation>Excluir este nível</translation>
    </message>
    <message>
        <source>Watch High Scores...</source>
        <translation>Assistir aos recordes...</translation>
    </message>
    <message>
        <source>Today&apos;s Challenge</source>
        <translation>Desafio de hoje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged. What could be read of it is used, and before the game first saves over it the file is kept beside it as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; está danificado. O que pôde ser lido é usado e, antes que o jogo o sobrescreva pela primeira vez, o arquivo é guardado ao lado como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read. The game goes on without it and leaves the file as it is.</source>
        <translation>&quot;%1&quot; não pode ser lido. O jogo continua sem ele e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>In the game folder %1:</source>
        <translation>Na pasta de jogo %1:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>The board, and beside it the queue of the next four pieces. Enter takes the next piece or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back.</source>
        <translation>O tabuleiro e, ao lado, a fila das próximas quatro peças. Enter pega a próxima peça ou solta a que está na mão, as setas a movem uma casa, Espaço a gira, Esc a devolve.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>The score of the game in progress</source>
        <translation>A pontuação da partida em andamento</translation>
    </message>
    <message>
        <source>Ends this game, offers its score to the high scores and starts a new one (Ctrl+N)</source>
        <translation>Termina esta partida, oferece a pontuação aos recordes e começa outra (Ctrl+N)</translation>
    </message>
    <message>
        <source>Takes back the last piece taken or dropped (Ctrl+Z)</source>
        <translation>Desfaz a última peça pegada ou solta (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Opens the manual (F1)</source>
        <translation>Abre o manual (F1)</translation>
    </message>
    <message>
        <source>The level being played; choosing another starts it</source>
        <translation>O nível em jogo; escolher outro o inicia</translation>
    </message>
    <message numerus="yes">
        <source>The level list holds %n levels, as many as it can. Delete a level before you add another.</source>
        <translation>
            <numerusform>A lista de níveis tem %Ln nível, o máximo possível. Exclua um nível antes de adicionar outro.</numerusform>
            <numerusform>A lista de níveis tem %Ln níveis, o máximo possível. Exclua um nível antes de adicionar outro.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Level</source>
        <extracomment>A level&apos;s name in the levels file, which holds Latin-1 letters only.</extracomment>
        <translation>Novo nível</translation>
    </message>
    <message>
        <source>Challenge %1</source>
        <translation>Desafio %1</translation>
    </message>
    <message>
        <source>The recording %1 is damaged (%2), so it cannot be played.</source>
        <translation>A gravação %1 está danificada (%2), então não pode ser reproduzida.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read.</source>
        <translation>Não é possível ler a gravação %1.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; is damaged. It is left as it is, and its high score cannot be watched.</source>
        <translation>A gravação &quot;%1&quot; está danificada. Ela fica como está e seu recorde não pode ser assistido.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Score Animation</source>
        <translation>Animar pontuação</translation>
    </message>
    <message>
        <source>Fading Sectors</source>
        <translation>Casas que desbotam</translation>
    </message>
    <message>
        <source>Animate New Pieces</source>
        <translation>Animar peças novas</translation>
    </message>
    <message>
        <source>Rules In Caption</source>
        <translation>Regras no título</translation>
    </message>
    <message>
        <source>Start Maximised</source>
        <translation>Iniciar maximizado</translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation>Símbolos de cor</translation>
    </message>
    <message>
        <source>Show Clears</source>
        <translation>Mostrar remoções</translation>
    </message>
</context>
<context>
    <name>zantrel::CManualOpener</name>
    <message>
        <source>The manual cannot be opened: the file %1 is not there.</source>
        <translation>Não é possível abrir o manual: o arquivo %1 não está lá.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: no program to show it was found. It is the file %1; any web browser opens it.</source>
        <translation>Não é possível abrir o manual: nenhum programa para exibi-lo foi encontrado. É o arquivo %1; qualquer navegador o abre.</translation>
    </message>
</context>
<context>
    <name>zantrel::CMusicPlayerWindow</name>
    <message>
        <source>Set Music Folder (by selecting any MIDI file in it)</source>
        <translation>Pasta de músicas (escolha qualquer arquivo MIDI dentro dela)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Arquivos MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Zantrel!</source>
        <translation>Zantrel!</translation>
    </message>
    <message>
        <source>The song &quot;%1&quot; cannot be played.</source>
        <translation>Não é possível tocar a música &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>zantrel::CReplayPlayback</name>
    <message>
        <source>Zantrel! - %1, %2 points: a recording (Escape stops it)</source>
        <translation>Zantrel! - %1, %2 pontos: uma gravação (Esc a interrompe)</translation>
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
        <translation>%1. %2, %3 (sem gravação)</translation>
    </message>
    <message>
        <source>%1. %2, %3 (the recording is damaged)</source>
        <translation>%1. %2, %3 (gravação danificada)</translation>
    </message>
    <message>
        <source>Watch High Scores</source>
        <translation>Assistir aos recordes</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>At its own pace</source>
        <translation>No próprio ritmo</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatro vezes mais rápido</translation>
    </message>
    <message>
        <source>Step by step: Space plays the next move</source>
        <translation>Passo a passo: Espaço joga o próximo lance</translation>
    </message>
    <message>
        <source>Escape stops the recording.</source>
        <translation>Esc interrompe a gravação.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
