<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Your board</source>
        <extracomment>The left board&apos;s name for a screen reader: the player&apos;s own ships.</extracomment>
        <translation>Tvoje plocha</translation>
    </message>
    <message>
        <source>Dock</source>
        <extracomment>The right board&apos;s name while the fleet is arranged: the list of the ships still to place.</extracomment>
        <translation>Přístav</translation>
    </message>
    <message>
        <source>Computer&apos;s board</source>
        <extracomment>The right board&apos;s name in the battle: the computer&apos;s ships, shot at.</extracomment>
        <translation>Plocha počítače</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>%n-cell ship</source>
        <extracomment>A ship named by its length in cells (1 to 4), alone or inside a sentence: &quot;3-cell ship&quot;. %n is the length.</extracomment>
        <translation>
            <numerusform>loď o %n políčku</numerusform>
            <numerusform>loď o %n políčkách</numerusform>
            <numerusform>loď o %n políčkách</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1-cell</source>
        <extracomment>One item of a fleet&apos;s list, by length: %n ships of %1 cells each, the noun left out as in &quot;2 3-cell&quot; (read as &quot;two three-cell ships&quot;).</extracomment>
        <translation>
            <numerusform>%n loď délky %1</numerusform>
            <numerusform>%n lodě délky %1</numerusform>
            <numerusform>%n lodí délky %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A fleet&apos;s list with no ship in it.</extracomment>
        <translation>žádná</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a fleet&apos;s list but the last two: &quot;1 4-cell, 2 3-cell and 3 2-cell&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a fleet&apos;s list: %1 is every item but the last.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>You have 1 ship afloat, the computer %1.</source>
        <extracomment>After a shot: the player has one ship not yet sunk; %1 is the computer&apos;s count.</extracomment>
        <translation>Máš na hladině 1 loď, počítač %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n ships afloat, the computer %1.</source>
        <extracomment>After a shot: the player&apos;s ships not yet sunk (%n, never 1 here) and the computer&apos;s (%1).</extracomment>
        <translation>
            <numerusform>Máš na hladině %n loď, počítač %1.</numerusform>
            <numerusform>Máš na hladině %n lodě, počítač %1.</numerusform>
            <numerusform>Máš na hladině %n lodí, počítač %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>You win with 1 ship afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet and has one ship left.</extracomment>
        <translation>Vyhráváš s 1 lodí na hladině.</translation>
    </message>
    <message numerus="yes">
        <source>You win with %n ships afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>Vyhráváš s %n lodí na hladině.</numerusform>
            <numerusform>Vyhráváš s %n loděmi na hladině.</numerusform>
            <numerusform>Vyhráváš s %n loděmi na hladině.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose: the computer has 1 ship afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet and has one ship left.</extracomment>
        <translation>Prohráváš: počítač má na hladině 1 loď.</translation>
    </message>
    <message numerus="yes">
        <source>You lose: the computer has %n ships afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>Prohráváš: počítač má na hladině %n loď.</numerusform>
            <numerusform>Prohráváš: počítač má na hladině %n lodě.</numerusform>
            <numerusform>Prohráváš: počítač má na hladině %n lodí.</numerusform>
        </translation>
    </message>
    <message>
        <source>All ships placed: F3 is READY.</source>
        <extracomment>The whole fleet is on the player&apos;s board: F3 presses the READY button (READY is the button&apos;s caption).</extracomment>
        <translation>Všechny lodě rozmístěny: F3 je HOTOVO.</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit a ship that still floats.</extracomment>
        <translation>zásah</translation>
    </message>
    <message>
        <source>hit, %1 sunk</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit the last cell of a ship and sank it; %1 is the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>zásah, potopena %1</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it fell into the water.</extracomment>
        <translation>vedle</translation>
    </message>
    <message>
        <source>ABCDEFGHIJ</source>
        <extracomment>The letters of the board&apos;s ten columns, left to right, one character each: the cells are named by them and the row&apos;s number (&quot;C5&quot;).</extracomment>
        <translation>ABCDEFGHIJ</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a ship was hit there and still floats (&quot;C5, hit&quot;).</extracomment>
        <translation>zásah</translation>
    </message>
    <message>
        <source>sunk</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: part of a sunk ship.</extracomment>
        <translation>potopená</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a shot fell into the water there (or it is water known beside a sunk ship). Must differ from &quot;water&quot;.</extracomment>
        <translation>vedle</translation>
    </message>
    <message>
        <source>your ship</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: an intact ship of the player&apos;s.</extracomment>
        <translation>tvoje loď</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the computer&apos;s board: not shot yet, nothing known.</extracomment>
        <translation>neznámé</translation>
    </message>
    <message>
        <source>water</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: open water, no ship, not shot at. Must differ from &quot;miss&quot;.</extracomment>
        <translation>voda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s name: %1 its label (&quot;C5&quot;), %2 what is known there (&quot;hit&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to place</source>
        <extracomment>A row of the dock: %1 the ship (&quot;3-cell ship&quot;), %n how many of it are still to be placed on the player&apos;s board.</extracomment>
        <translation>
            <numerusform>%1: zbývá rozmístit %n</numerusform>
            <numerusform>%1: zbývá rozmístit %n</numerusform>
            <numerusform>%1: zbývá rozmístit %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, past the edge</source>
        <extracomment>The ship in the hand reaches past the board&apos;s edge from cell %1.</extracomment>
        <translation>%1, přes okraj</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The cells a ship in the hand would cover: from %1 to %2 (&quot;B2 to D2&quot;).</extracomment>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>fits</source>
        <extracomment>Whether the ship in the hand may be dropped where it is.</extracomment>
        <translation>vejde se</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>nevejde se</translation>
    </message>
    <message>
        <source>%1 across at %2: %3.</source>
        <extracomment>The ship in the hand lying left to right: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to D2&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1 vodorovně na %2: %3.</translation>
    </message>
    <message>
        <source>%1 down at %2: %3.</source>
        <extracomment>The ship in the hand lying top to bottom: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to B4&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1 svisle na %2: %3.</translation>
    </message>
    <message>
        <source>%1 is already known: %2.</source>
        <extracomment>A shot at a cell already shot: %1 the cell, %2 what is known there (&quot;miss&quot;).</extracomment>
        <translation>%1 je už známé: %2.</translation>
    </message>
    <message>
        <source>You fire at %1: %2.</source>
        <extracomment>The player&apos;s shot: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>Střílíš na %1: %2.</translation>
    </message>
    <message>
        <source>Computer fires at %1: %2.</source>
        <extracomment>One shot of the computer&apos;s turn: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>Počítač střílí na %1: %2.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>The computer&apos;s turn is over: the player shoots next.</extracomment>
        <translation>Jsi na tahu.</translation>
    </message>
    <message>
        <source>Placed.</source>
        <translation>Umístěna.</translation>
    </message>
    <message>
        <source>Does not fit: back to the dock.</source>
        <translation>Nevejde se: zpět do přístavu.</translation>
    </message>
    <message>
        <source>In the hand: a %1.</source>
        <extracomment>The ship the player holds while arranging: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>V ruce: %1.</translation>
    </message>
    <message>
        <source>Your fleet: placed %1; to place %2.</source>
        <extracomment>The player&apos;s fleet while arranging: %1 the ships on the board, %2 those in the dock, each a list such as &quot;1 4-cell and 2 3-cell&quot; (or &quot;none&quot;).</extracomment>
        <translation>Tvoje flotila. Rozmístěno: %1; zbývá rozmístit: %2.</translation>
    </message>
    <message>
        <source>No game yet. F2 starts a new game.</source>
        <extracomment>The fleets before any game: the F2 key starts one.</extracomment>
        <translation>Zatím žádná hra. F2 spustí novou hru.</translation>
    </message>
    <message>
        <source>Yours afloat: %1. The computer&apos;s afloat: %2.</source>
        <extracomment>Both fleets in or after the battle: the ships not yet sunk, the player&apos;s (%1) and the computer&apos;s (%2), each a list such as &quot;1 4-cell and 2 3-cell&quot;.</extracomment>
        <translation>Tvoje na hladině: %1. Počítače na hladině: %2.</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: N takes the longest ship.</source>
        <extracomment>New game began with the focus on the player&apos;s board; the N key takes a ship.</extracomment>
        <translation>Nová hra. Rozmísti flotilu: N vezme nejdelší loď.</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: Tab to your board, N takes the longest ship.</source>
        <extracomment>New game began with the focus elsewhere: Tab reaches the player&apos;s board, where the N key takes a ship.</extracomment>
        <translation>Nová hra. Rozmísti flotilu: Tab na svou plochu, N vezme nejdelší loď.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: arrows aim, Enter fires.</source>
        <extracomment>READY began the battle with the focus on the computer&apos;s board: the arrow keys move the aim, Enter shoots.</extracomment>
        <translation>Bitva začíná. Jsi na tahu: šipky míří, Enter střílí.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on the player&apos;s board.</extracomment>
        <translation>Bitva začíná. Jsi na tahu: Tab na plochu počítače a střílej.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on neither board.</extracomment>
        <translation>Bitva začíná. Jsi na tahu: Shift+Tab na plochu počítače a střílej.</translation>
    </message>
    <message>
        <source>The battle is on: arrows aim, Enter fires.</source>
        <extracomment>A key with nothing to do in the battle, said on the computer&apos;s board.</extracomment>
        <translation>Bitva probíhá: šipky míří, Enter střílí.</translation>
    </message>
    <message>
        <source>The battle is on: Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said on the player&apos;s board.</extracomment>
        <translation>Bitva probíhá: Tab na plochu počítače a střílej.</translation>
    </message>
    <message>
        <source>The battle is on: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said with neither board focused.</extracomment>
        <translation>Bitva probíhá: Shift+Tab na plochu počítače a střílej.</translation>
    </message>
    <message>
        <source>The game is over: F2 starts a new one.</source>
        <extracomment>A key with nothing to do after a battle: F2 starts a new game.</extracomment>
        <translation>Hra skončila: F2 spustí novou.</translation>
    </message>
    <message>
        <source>No game yet: F2 starts a new one.</source>
        <extracomment>A key with nothing to do before the first game: F2 starts one.</extracomment>
        <translation>Zatím žádná hra: F2 spustí novou.</translation>
    </message>
    <message>
        <source>READY comes once all ten ships are placed: 1 ship is still to place.</source>
        <extracomment>F3 (the READY button) while one ship is still to place. READY is the button&apos;s caption.</extracomment>
        <translation>HOTOVO přijde, až bude všech deset lodí rozmístěno: zbývá rozmístit 1 loď.</translation>
    </message>
    <message numerus="yes">
        <source>READY comes once all ten ships are placed: %n ships are still to place.</source>
        <extracomment>F3 (the READY button) while %n ships are still to place (never 1 here). READY is the button&apos;s caption.</extracomment>
        <translation>
            <numerusform>HOTOVO přijde, až bude všech deset lodí rozmístěno: zbývá rozmístit %n loď.</numerusform>
            <numerusform>HOTOVO přijde, až bude všech deset lodí rozmístěno: zbývají rozmístit %n lodě.</numerusform>
            <numerusform>HOTOVO přijde, až bude všech deset lodí rozmístěno: zbývá rozmístit %n lodí.</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 is in the hand: Enter on your board drops it, Escape puts it back.</source>
        <extracomment>A key with nothing to do while the player holds a ship: %1 the ship (&quot;3-cell ship&quot;). Enter drops it on the board, Escape returns it to the dock.</extracomment>
        <translation>V ruce je %1: Enter na tvé ploše ji položí, Esc ji vrátí zpět.</translation>
    </message>
    <message>
        <source>A %1 is in the hand: Tab to your board to drop it.</source>
        <extracomment>A key with nothing to do while the player holds a ship, with neither board focused: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>V ruce je %1: Tab na svou plochu a tam ji polož.</translation>
    </message>
    <message>
        <source>No ship in the hand: N takes the longest ship left.</source>
        <extracomment>A key with nothing to do while arranging with no ship held: the N key takes the longest ship still in the dock.</extracomment>
        <translation>V ruce není žádná loď: N vezme nejdelší zbývající loď.</translation>
    </message>
    <message>
        <source>Tab to your board first, then N takes the longest ship left.</source>
        <extracomment>As &quot;No ship in the hand&quot;, with neither board focused.</extracomment>
        <translation>Nejdřív Tab na svou plochu, pak N vezme nejdelší zbývající loď.</translation>
    </message>
</context>
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>TY</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>VYHRÁVÁŠ</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>PROHRÁVÁŠ</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>Přetáhni lodě na svou plochu.</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>Mezerník loď otočí.</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 vývojáři programu %1. GPL 3 nebo novější.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>Vývoj: %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>Grafika: %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>Kontrola kvality: %1</translation>
    </message>
</context>
<context>
    <name>TBoardController</name>
    <message numerus="yes">
        <source>No %n-cell ship left to place.</source>
        <extracomment>Enter on a dock row whose ships are all placed: %n is the ships&apos; length in cells.</extracomment>
        <translation>
            <numerusform>Už nezbývá žádná loď o %n políčku k rozmístění.</numerusform>
            <numerusform>Už nezbývá žádná loď o %n políčkách k rozmístění.</numerusform>
            <numerusform>Už nezbývá žádná loď o %n políčkách k rozmístění.</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the dock.</source>
        <extracomment>Escape put the ship in the hand back into the dock.</extracomment>
        <translation>Zpět do přístavu.</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>Hra</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>HOTOVO</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>NOVÁ HRA</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Tuto kopii programu %1 aktualizuje správce balíčků tvého systému.</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
