<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Your board</source>
        <extracomment>The left board&apos;s name for a screen reader: the player&apos;s own ships.</extracomment>
        <translation>你的海域</translation>
    </message>
    <message>
        <source>Dock</source>
        <extracomment>The right board&apos;s name while the fleet is arranged: the list of the ships still to place.</extracomment>
        <translation>船坞</translation>
    </message>
    <message>
        <source>Computer&apos;s board</source>
        <extracomment>The right board&apos;s name in the battle: the computer&apos;s ships, shot at.</extracomment>
        <translation>电脑的海域</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>%n-cell ship</source>
        <extracomment>A ship named by its length in cells (1 to 4), alone or inside a sentence: &quot;3-cell ship&quot;. %n is the length.</extracomment>
        <translation>
            <numerusform>%n格战舰</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1-cell</source>
        <extracomment>One item of a fleet&apos;s list, by length: %n ships of %1 cells each, the noun left out as in &quot;2 3-cell&quot; (read as &quot;two three-cell ships&quot;).</extracomment>
        <translation>
            <numerusform>%n艘%1格战舰</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A fleet&apos;s list with no ship in it.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a fleet&apos;s list but the last two: &quot;1 4-cell, 2 3-cell and 3 2-cell&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a fleet&apos;s list: %1 is every item but the last.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>You have 1 ship afloat, the computer %1.</source>
        <extracomment>After a shot: the player has one ship not yet sunk; %1 is the computer&apos;s count.</extracomment>
        <translation>你还有1艘战舰，电脑还有%1艘。</translation>
    </message>
    <message numerus="yes">
        <source>You have %n ships afloat, the computer %1.</source>
        <extracomment>After a shot: the player&apos;s ships not yet sunk (%n, never 1 here) and the computer&apos;s (%1).</extracomment>
        <translation>
            <numerusform>你还有%n艘战舰，电脑还有%1艘。</numerusform>
        </translation>
    </message>
    <message>
        <source>You win with 1 ship afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet and has one ship left.</extracomment>
        <translation>你赢了，还剩1艘战舰。</translation>
    </message>
    <message numerus="yes">
        <source>You win with %n ships afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>你赢了，还剩%n艘战舰。</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose: the computer has 1 ship afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet and has one ship left.</extracomment>
        <translation>你输了：电脑还剩1艘战舰。</translation>
    </message>
    <message numerus="yes">
        <source>You lose: the computer has %n ships afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>你输了：电脑还剩%n艘战舰。</numerusform>
        </translation>
    </message>
    <message>
        <source>All ships placed: F3 is READY.</source>
        <extracomment>The whole fleet is on the player&apos;s board: F3 presses the READY button (READY is the button&apos;s caption).</extracomment>
        <translation>所有战舰已部署：按F3“准备就绪”。</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit a ship that still floats.</extracomment>
        <translation>击中</translation>
    </message>
    <message>
        <source>hit, %1 sunk</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit the last cell of a ship and sank it; %1 is the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>击中，%1被击沉</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it fell into the water.</extracomment>
        <translation>未命中</translation>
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
        <translation>击中</translation>
    </message>
    <message>
        <source>sunk</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: part of a sunk ship.</extracomment>
        <translation>击沉</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a shot fell into the water there (or it is water known beside a sunk ship). Must differ from &quot;water&quot;.</extracomment>
        <translation>未命中</translation>
    </message>
    <message>
        <source>your ship</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: an intact ship of the player&apos;s.</extracomment>
        <translation>你的战舰</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the computer&apos;s board: not shot yet, nothing known.</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>water</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: open water, no ship, not shot at. Must differ from &quot;miss&quot;.</extracomment>
        <translation>海面</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s name: %1 its label (&quot;C5&quot;), %2 what is known there (&quot;hit&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to place</source>
        <extracomment>A row of the dock: %1 the ship (&quot;3-cell ship&quot;), %n how many of it are still to be placed on the player&apos;s board.</extracomment>
        <translation>
            <numerusform>%1：还剩%n艘待部署</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, past the edge</source>
        <extracomment>The ship in the hand reaches past the board&apos;s edge from cell %1.</extracomment>
        <translation>%1，超出边界</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The cells a ship in the hand would cover: from %1 to %2 (&quot;B2 to D2&quot;).</extracomment>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source>fits</source>
        <extracomment>Whether the ship in the hand may be dropped where it is.</extracomment>
        <translation>可以放置</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>无法放置</translation>
    </message>
    <message>
        <source>%1 across at %2: %3.</source>
        <extracomment>The ship in the hand lying left to right: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to D2&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1横向位于%2：%3。</translation>
    </message>
    <message>
        <source>%1 down at %2: %3.</source>
        <extracomment>The ship in the hand lying top to bottom: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to B4&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1纵向位于%2：%3。</translation>
    </message>
    <message>
        <source>%1 is already known: %2.</source>
        <extracomment>A shot at a cell already shot: %1 the cell, %2 what is known there (&quot;miss&quot;).</extracomment>
        <translation>%1已知：%2。</translation>
    </message>
    <message>
        <source>You fire at %1: %2.</source>
        <extracomment>The player&apos;s shot: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>你向%1开火：%2。</translation>
    </message>
    <message>
        <source>Computer fires at %1: %2.</source>
        <extracomment>One shot of the computer&apos;s turn: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>电脑向%1开火：%2。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>The computer&apos;s turn is over: the player shoots next.</extracomment>
        <translation>轮到你了。</translation>
    </message>
    <message>
        <source>Placed.</source>
        <translation>已放置。</translation>
    </message>
    <message>
        <source>Does not fit: back to the dock.</source>
        <translation>无法放置：已退回船坞。</translation>
    </message>
    <message>
        <source>In the hand: a %1.</source>
        <extracomment>The ship the player holds while arranging: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>手上：一艘%1。</translation>
    </message>
    <message>
        <source>Your fleet: placed %1; to place %2.</source>
        <extracomment>The player&apos;s fleet while arranging: %1 the ships on the board, %2 those in the dock, each a list such as &quot;1 4-cell and 2 3-cell&quot; (or &quot;none&quot;).</extracomment>
        <translation>你的舰队。已部署：%1；待部署：%2。</translation>
    </message>
    <message>
        <source>No game yet. F2 starts a new game.</source>
        <extracomment>The fleets before any game: the F2 key starts one.</extracomment>
        <translation>尚无游戏。按F2开始新游戏。</translation>
    </message>
    <message>
        <source>Yours afloat: %1. The computer&apos;s afloat: %2.</source>
        <extracomment>Both fleets in or after the battle: the ships not yet sunk, the player&apos;s (%1) and the computer&apos;s (%2), each a list such as &quot;1 4-cell and 2 3-cell&quot;.</extracomment>
        <translation>你剩余的战舰：%1。电脑剩余的战舰：%2。</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: N takes the longest ship.</source>
        <extracomment>New game began with the focus on the player&apos;s board; the N key takes a ship.</extracomment>
        <translation>新游戏。部署你的舰队：按N拿起最长的战舰。</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: Tab to your board, N takes the longest ship.</source>
        <extracomment>New game began with the focus elsewhere: Tab reaches the player&apos;s board, where the N key takes a ship.</extracomment>
        <translation>新游戏。部署你的舰队：按Tab到你的海域，按N拿起最长的战舰。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: arrows aim, Enter fires.</source>
        <extracomment>READY began the battle with the focus on the computer&apos;s board: the arrow keys move the aim, Enter shoots.</extracomment>
        <translation>战斗开始。轮到你了：方向键瞄准，回车键开火。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on the player&apos;s board.</extracomment>
        <translation>战斗开始。轮到你了：按Tab到电脑的海域开火。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on neither board.</extracomment>
        <translation>战斗开始。轮到你了：按Shift+Tab到电脑的海域开火。</translation>
    </message>
    <message>
        <source>The battle is on: arrows aim, Enter fires.</source>
        <extracomment>A key with nothing to do in the battle, said on the computer&apos;s board.</extracomment>
        <translation>战斗进行中：方向键瞄准，回车键开火。</translation>
    </message>
    <message>
        <source>The battle is on: Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said on the player&apos;s board.</extracomment>
        <translation>战斗进行中：按Tab到电脑的海域开火。</translation>
    </message>
    <message>
        <source>The battle is on: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said with neither board focused.</extracomment>
        <translation>战斗进行中：按Shift+Tab到电脑的海域开火。</translation>
    </message>
    <message>
        <source>The game is over: F2 starts a new one.</source>
        <extracomment>A key with nothing to do after a battle: F2 starts a new game.</extracomment>
        <translation>游戏已结束：按F2开始新游戏。</translation>
    </message>
    <message>
        <source>No game yet: F2 starts a new one.</source>
        <extracomment>A key with nothing to do before the first game: F2 starts one.</extracomment>
        <translation>尚无游戏：按F2开始新游戏。</translation>
    </message>
    <message>
        <source>READY comes once all ten ships are placed: 1 ship is still to place.</source>
        <extracomment>F3 (the READY button) while one ship is still to place. READY is the button&apos;s caption.</extracomment>
        <translation>十艘战舰全部部署后才会出现“准备就绪”：还有1艘战舰待部署。</translation>
    </message>
    <message numerus="yes">
        <source>READY comes once all ten ships are placed: %n ships are still to place.</source>
        <extracomment>F3 (the READY button) while %n ships are still to place (never 1 here). READY is the button&apos;s caption.</extracomment>
        <translation>
            <numerusform>十艘战舰全部部署后才会出现“准备就绪”：还有%n艘战舰待部署。</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 is in the hand: Enter on your board drops it, Escape puts it back.</source>
        <extracomment>A key with nothing to do while the player holds a ship: %1 the ship (&quot;3-cell ship&quot;). Enter drops it on the board, Escape returns it to the dock.</extracomment>
        <translation>手上有一艘%1：在你的海域按回车键放下，按Esc键放回。</translation>
    </message>
    <message>
        <source>A %1 is in the hand: Tab to your board to drop it.</source>
        <extracomment>A key with nothing to do while the player holds a ship, with neither board focused: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>手上有一艘%1：按Tab到你的海域放下。</translation>
    </message>
    <message>
        <source>No ship in the hand: N takes the longest ship left.</source>
        <extracomment>A key with nothing to do while arranging with no ship held: the N key takes the longest ship still in the dock.</extracomment>
        <translation>手上没有战舰：按N拿起剩下最长的战舰。</translation>
    </message>
    <message>
        <source>Tab to your board first, then N takes the longest ship left.</source>
        <extracomment>As &quot;No ship in the hand&quot;, with neither board focused.</extracomment>
        <translation>先按Tab到你的海域，再按N拿起剩下最长的战舰。</translation>
    </message>
</context>
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>你</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>赢了</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>输了</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>磁盘上已没有空间存放新版本。未做任何更改。</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>没有写入程序文件夹的权限，因此无法将新版本放到那里。未做任何更改。</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>无法将新版本保存到程序旁边（%1）。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>没有更改程序文件夹的权限，因此无法将程序移到一旁。未做任何更改。</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>无法将程序移到一旁（%1）。未做任何更改。</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>没有更改程序文件夹的权限，因此无法将新版本放到位。未做任何更改。</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>无法将新版本放到位（%1）。未做任何更改。</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>无法删除之前的更新留下的副本 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>无法将新版本放到位（%1），旧版本保留为 %2。</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>旧程序保留为 %1。</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>将战舰拖到你的海域。</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>按空格键旋转战舰。</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>The signature is valid</source>
        <translation>签名有效</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>新版本的签名已损坏</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>新版本的签名格式不被本程序接受</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>新版本由未知的密钥签名</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>新版本与其签名不符（签名错误）</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>签名的注释已被篡改（签名错误）</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>新版本是为其他版本或其他系统签名的</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>无法重新读取下载的文件</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>签名有效。</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1，因此未安装新版本。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 %1 开发者。GPL 3 或更高版本。</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>开发：%1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>设计：%1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>质量保证：%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>更新服务器将下载重定向到了另一个地址，这会被拒绝。</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>虽然请求的是完整文件，更新服务器却回答文件未更改，因此没有发送文件（状态 304）。</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>虽然请求的是完整文件，更新服务器却只发送了文件的一部分（状态 206）。</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>更新服务器不允许获取该文件（错误 %1）。</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>更新服务器上没有该文件（错误 %1）。</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>更新服务器繁忙。请稍后再试（错误 %1）。</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>更新服务器作出了回答，但没有发送文件（状态 %1）。</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>更新服务器出现问题，无法发送文件。请稍后再试（错误 %1）。</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>更新服务器拒绝发送文件（错误 %1）。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>更新服务器 %1 的证书自 %2 起才有效，但这台计算机的时钟显示为 %3，因此没有建立安全连接。这台计算机的时钟可能慢了：请设置正确的日期和时间，然后再检查一次。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>更新服务器 %1 的证书已于 %2 过期，而这台计算机的时钟显示为 %3，因此没有建立安全连接。如果这台计算机的时钟快了，请设置正确的日期和时间，然后再检查一次；否则就是服务器的证书已过期。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, such as &quot;4 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes, such as &quot;64 KB&quot;.</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>更新服务器太慢：传输未能在 %1内完成。</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>更新服务器太慢：%1内没有收到任何数据。</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>虽然请求的是原样的文件，更新服务器却发送了压缩的文件。压缩的文件会被拒绝。</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>更新服务器发送文件时没有告知其长度，因此无法区分中断的传输和完整的文件。该文件被拒绝。</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>更新服务器上的文件太大（超过 %1）。</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>更新服务器 %1 拒绝了连接。</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>找不到更新服务器 %1。请检查网络连接。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>更新服务器 %1 的证书不受信任（%2），因此没有建立安全连接。</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>无法与更新服务器 %1 建立安全连接。</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>代理服务器无法接管到更新服务器的连接（%1）。</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>网络不可用。请检查网络连接。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>无法连接到更新服务器（%1）。</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>在来自更新服务器 %2 的文件完整之前，代理服务器 %1 关闭了连接。</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>在文件完整之前，更新服务器关闭了连接。</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>代理服务器 %1 要求提供用户名和密码，而 %2 无法提供，因此未能连接到更新服务器 %3。</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>代理服务器 %1 没有打开到更新服务器 %2 的连接：代理已停止运行或拒绝了连接。</translation>
    </message>
</context>
<context>
    <name>TBoardController</name>
    <message numerus="yes">
        <source>No %n-cell ship left to place.</source>
        <extracomment>Enter on a dock row whose ships are all placed: %n is the ships&apos; length in cells.</extracomment>
        <translation>
            <numerusform>已没有待部署的%n格战舰。</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the dock.</source>
        <extracomment>Escape put the ship in the hand back into the dock.</extracomment>
        <translation>已退回船坞。</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>准备就绪</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>此 %1 副本由系统的软件包管理器更新。</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TSelfUpdate</name>
    <message>
        <source>No version of %1 is published for this system, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>没有为此系统发布任何 %1 版本，因此它无法自行更新。未做任何更改。</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>此 %1 副本在构建时没有用于检查更新的密钥，因此无法自行更新。未做任何更改。</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>正在下载新版本...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>更新已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>无法获取新版本的签名。%1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>无法使新版本可执行。未做任何更改。</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>无法启动新版本，因此已恢复旧版本。未做任何更改。</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>无法启动新版本。%1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>没有可用的更新</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>发布的版本信息没有签名，因此无法确认。</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>无法获取发布的版本信息的签名。%1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 已是最新版本。</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>无法获取新版本的签名。%1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1，因此不提供新版本。</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>更新未安装</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>现在下载吗？</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>发布的版本信息以一个 %1 不读取的不可见标记（UTF-8 字节顺序标记）开头，因此不提供任何版本。发布者需要去掉该标记后重新发布。</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>此 %1 副本（%2）比发布的版本（%3）更新。没有需要更新的内容。</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>此 %1 副本（%2）与发布的版本（%3）是同一版本。没有需要更新的内容。</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>已安装：%1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>发布的版本 %1 比当前版本（%2）旧，因此未安装。未做任何更改。</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>发布的版本与当前版本相同，因此未安装。未做任何更改。</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>发布的版本不是可以与当前版本比较的版本号，因此未安装。未做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>发布的版本信息不是版本文本：它的第一行长 %n 个字符，而版本文本最多 %1 个字符，因此不提供任何版本。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1，因此无法确认版本信息。</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>发布的版本信息的签名已损坏</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>发布的版本信息由未知的密钥签名</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>发布的版本信息与其签名不符（签名错误）</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>发布的版本信息带有真实的签名，但没有 %1 能读取的格式的签名日期，因此无法确认。发布者需要重新签名。</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>发布的版本信息的签名指向另一个版本</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>无法读取发布的版本信息</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>发布的版本信息已过期：它签名于 %1，距今已超过 %2，因此无法确认。请稍后再试。</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>发布的版本信息的签名日期晚于这台计算机的时钟（%1），因此无法确认。这台计算机或更新服务器的时钟不正确。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>这台计算机的时钟快了：它显示 %1，而更新服务器的时钟显示 %2。按服务器的时钟，发布的版本信息（签名于 %3）是有效的，但按这台计算机的时钟则不是，因此无法确认。请设置这台计算机正确的日期和时间，然后再检查一次。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>这台计算机的时钟慢了：它显示 %1，而更新服务器的时钟显示 %2。按服务器的时钟，发布的版本信息（签名于 %3）是有效的，但按这台计算机的时钟则不是，因此无法确认。请设置这台计算机正确的日期和时间，然后再检查一次。</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
</TS>
