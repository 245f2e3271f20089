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
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>Na disku už není místo pro novou verzi. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>Chybí oprávnění k zápisu do složky programu, proto tam nová verze nemůže být uložena. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Novou verzi se nepodařilo uložit vedle programu (%1). Nic se nezměnilo.</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>Chybí oprávnění ke změně složky programu, proto se program nepodařilo odložit stranou. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>Program se nepodařilo odložit stranou (%1). Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>Chybí oprávnění ke změně složky programu, proto se novou verzi nepodařilo dát na místo. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>Novou verzi se nepodařilo dát na místo (%1). Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Kopii %1, kterou zanechala dřívější aktualizace, se nepodařilo odstranit. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Novou verzi se nepodařilo dát na místo (%1) a předchozí zůstala jako %2.</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Předchozí program zůstal jako %1.</translation>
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
    <name>Signature</name>
    <message>
        <source>The signature is valid</source>
        <translation>Podpis je platný</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>Podpis nové verze je poškozený</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>Podpis nové verze má podobu, kterou tento program nepřijímá</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>Nová verze je podepsána neznámým klíčem</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>Nová verze neodpovídá svému podpisu (chybný podpis)</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>Komentář podpisu byl pozměněn (chybný podpis)</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>Nová verze je podepsána pro jinou verzi nebo jiný systém</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>Stažený soubor se nepodařilo znovu přečíst</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>Podpis je platný.</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, proto nová verze nebyla nainstalována. Nic se nezměnilo.</translation>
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
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>Aktualizační server přesměroval stahování na jinou adresu, což se odmítá.</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>Aktualizační server odpověděl, že se soubor nezměnil, přestože byl vyžádán celý soubor, proto soubor nebyl odeslán (stav 304).</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>Aktualizační server odeslal jen část souboru, přestože byl vyžádán celý soubor (stav 206).</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>Aktualizační server nedovoluje soubor stáhnout (chyba %1).</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>Soubor na aktualizačním serveru není (chyba %1).</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>Aktualizační server je vytížený. Zkus to později (chyba %1).</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>Aktualizační server odpověděl, aniž by odeslal soubor (stav %1).</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>Aktualizační server má problém a nemohl soubor odeslat. Zkus to později (chyba %1).</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>Aktualizační server odmítl soubor odeslat (chyba %1).</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Certifikát aktualizačního serveru %1 platí až od %2, ale hodiny tohoto počítače ukazují %3, proto nebylo navázáno zabezpečené spojení. Hodiny tohoto počítače se nejspíš zpožďují: nastav správné datum a čas a zkontroluj to znovu.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Certifikát aktualizačního serveru %1 vypršel %2 a hodiny tohoto počítače ukazují %3, proto nebylo navázáno zabezpečené spojení. Pokud se hodiny tohoto počítače předbíhají, nastav správné datum a čas a zkontroluj to znovu; jinak certifikátu serveru vypršela platnost.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, such as &quot;4 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes, such as &quot;64 KB&quot;.</extracomment>
        <translation>%1 kB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 sekundy</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>Aktualizační server je příliš pomalý: přenos neskončil do %1.</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>Aktualizační server je příliš pomalý: po dobu %1 nic nepřišlo.</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>Aktualizační server odeslal soubor komprimovaný, přestože byl vyžádán v původní podobě. Komprimovaný soubor se odmítá.</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>Aktualizační server odeslal soubor bez ohlášení jeho délky, takže by přerušený přenos nešlo odlišit od celého souboru. Soubor se odmítá.</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>Soubor na aktualizačním serveru je příliš velký (více než %1).</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Aktualizační server %1 odmítl spojení.</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Aktualizační server %1 nebyl nalezen. Zkontroluj připojení k síti.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>Certifikát aktualizačního serveru %1 není důvěryhodný (%2), proto nebylo navázáno zabezpečené spojení.</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Zabezpečené spojení s aktualizačním serverem %1 se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Proxy server nemohl převzít spojení s aktualizačním serverem (%1).</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>Síť není k dispozici. Zkontroluj připojení k síti.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Aktualizační server se nepodařilo zastihnout (%1).</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>Proxy server %1 ukončil spojení dřív, než byl soubor z aktualizačního serveru %2 úplný.</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>Aktualizační server ukončil spojení dřív, než byl soubor úplný.</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>Proxy server %1 žádá uživatelské jméno a heslo, které %2 nemůže zadat, proto se k aktualizačnímu serveru %3 nepodařilo dostat.</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>Proxy server %1 neotevřel spojení s aktualizačním serverem %2: proxy nefunguje nebo spojení odmítl.</translation>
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
<context>
    <name>TSelfUpdate</name>
    <message>
        <source>No version of %1 is published for this system, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Pro tento systém není zveřejněna žádná verze programu %1, proto se nemůže sám aktualizovat. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Tato kopie programu %1 byla sestavena bez klíče pro kontrolu aktualizací, proto se nemůže sama aktualizovat. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Stahuje se nová verze...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>Aktualizace byla zrušena. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>Podpis nové verze se nepodařilo získat. %1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>Novou verzi se nepodařilo učinit spustitelnou. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>Novou verzi se nepodařilo spustit, proto byla vrácena předchozí. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>Novou verzi se nepodařilo spustit. %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>Aktualizace selhala</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>Žádná aktualizace není k dispozici</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>Zveřejněné informace o verzi nemají podpis, proto je nebylo možné potvrdit.</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>Podpis zveřejněných informací o verzi se nepodařilo získat. %1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>Kontrola aktualizací selhala</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 je aktuální.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>Podpis nové verze se nepodařilo získat. %1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, proto se nová verze nenabízí.</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>Aktualizace nebyla nainstalována</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>Je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>Stáhnout ji teď?</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Zveřejněné informace o verzi začínají neviditelnou značkou (značkou pořadí bajtů UTF-8), kterou %1 nečte, proto se žádná verze nenabízí. Vydavatel je musí zveřejnit znovu bez této značky.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Tato kopie programu %1, %2, je novější než zveřejněná verze %3. Není co aktualizovat.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>Tato kopie programu %1, %2, je stejná verze jako zveřejněná, %3. Není co aktualizovat.</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>Nová: %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Nainstalovaná: %1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>Zveřejněná verze %1 je starší než tato, %2, proto nebyla nainstalována. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>Zveřejněná verze je stejná jako tato, proto nebyla nainstalována. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>Zveřejněná verze není číslo verze, které by šlo porovnat s tímto, proto nebyla nainstalována. Nic se nezměnilo.</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>Zveřejněné informace o verzi nejsou text verze: jejich první řádek má %n znak, a text verze má nejvýše %1 znaků, proto se žádná verze nenabízí.</numerusform>
            <numerusform>Zveřejněné informace o verzi nejsou text verze: jejich první řádek má %n znaky, a text verze má nejvýše %1 znaků, proto se žádná verze nenabízí.</numerusform>
            <numerusform>Zveřejněné informace o verzi nejsou text verze: jejich první řádek má %n znaků, a text verze má nejvýše %1 znaků, proto se žádná verze nenabízí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 dnem</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1, proto informace o verzi nebylo možné potvrdit.</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>Podpis zveřejněných informací o verzi je poškozený</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>Zveřejněné informace o verzi jsou podepsány neznámým klíčem</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>Zveřejněné informace o verzi neodpovídají svému podpisu (chybný podpis)</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Zveřejněné informace o verzi mají pravý podpis, ale bez data podpisu v podobě, kterou %1 čte, proto je nebylo možné potvrdit. Vydavatel je musí podepsat znovu.</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>Podpis zveřejněných informací o verzi uvádí jinou verzi</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>Zveřejněné informace o verzi se nepodařilo přečíst</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>Zveřejněné informace o verzi jsou zastaralé: byly podepsány %1, před více než %2, proto je nebylo možné potvrdit. Zkus to později.</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>Zveřejněné informace o verzi jsou podepsány datem, které podle hodin tohoto počítače ještě nenastalo (%1), proto je nebylo možné potvrdit. Hodiny tohoto počítače nebo aktualizačního serveru jdou špatně.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>Hodiny tohoto počítače se předbíhají: ukazují %1, ale hodiny aktualizačního serveru ukazují %2. Podle hodin serveru jsou zveřejněné informace o verzi (podepsané %3) aktuální, podle hodin tohoto počítače však ne, proto je nebylo možné potvrdit. Nastav správné datum a čas tohoto počítače a zkontroluj to znovu.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>Hodiny tohoto počítače se zpožďují: ukazují %1, ale hodiny aktualizačního serveru ukazují %2. Podle hodin serveru jsou zveřejněné informace o verzi (podepsané %3) aktuální, podle hodin tohoto počítače však ne, proto je nebylo možné potvrdit. Nastav správné datum a čas tohoto počítače a zkontroluj to znovu.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dnem</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dny</numerusform>
        </translation>
    </message>
</context>
</TS>
