<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Неверный номер порта</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Порт уже открыт</translation>
    </message>
    <message>
        <source>Access to the port is denied</source>
        <translation>Доступ к порту запрещён</translation>
    </message>
    <message>
        <source>Operation valid only when the port is open</source>
        <translation>Операция возможна только при открытом порте</translation>
    </message>
    <message>
        <source>Operation valid only when the port is closed</source>
        <translation>Операция возможна только при закрытом порте</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>Не удалось задать параметры порта</translation>
    </message>
    <message>
        <source>The serial line was lost</source>
        <translation>Последовательная линия потеряна</translation>
    </message>
    <message>
        <source>Error writing to the port</source>
        <translation>Ошибка записи в порт</translation>
    </message>
    <message>
        <source>The serial port failed</source>
        <translation>Сбой последовательного порта</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>One message file at a time; &quot;%1&quot; is one too many.</source>
        <translation>Только один файл сообщения за раз; «%1» — лишний.</translation>
    </message>
    <message>
        <source>Try &apos;lumora --help&apos;.</source>
        <translation>Справка: lumora --help</translation>
    </message>
    <message>
        <source>Usage: lumora [Qt options] [FILE.msg]
       lumora --help | --version

Writes the messages of an LED running-text display and moves them between the PC and
the display over a serial port. Opens one window; with FILE.msg, that message file
is opened in it. A file whose name starts with &quot;-&quot; goes after &quot;--&quot;:
lumora -- -draft.msg

Options:
  --help       this text
  --version    the program&apos;s version
  the options every Qt program takes, such as -platform NAME and -style NAME

Environment:
  LUMORA_LANGUAGE       the language of the window, en or ru; without it, the
                        system&apos;s (LANG)
  LUMORA_PORTS          device paths separated by colons that replace the list of
                        ports, the first being COM1; an entry tcp://HOST:PORT reaches a
                        display behind a serial server
  LUMORA_TEST_DEVICES   a folder whose entries stand for the machine&apos;s serial devices,
                        for trying the port list
</source>
        <translation>Вызов: lumora [параметры Qt] [ФАЙЛ.msg]
       lumora --help | --version

Составляет сообщения для светодиодного табло бегущей строки и переносит их между ПК
и табло по последовательному порту. Открывает одно окно; с ФАЙЛ.msg в нём
открывается этот файл сообщения. Файл, имя которого начинается с &quot;-&quot;, ставится
после &quot;--&quot;:
lumora -- -draft.msg

Параметры:
  --help       эта справка
  --version    версия программы
  параметры любой программы на Qt, например -platform ИМЯ и -style ИМЯ

Окружение:
  LUMORA_LANGUAGE       язык окна, en или ru; без неё — язык системы (LANG)
  LUMORA_PORTS          пути к устройствам через двоеточие, которые заменяют список
                        портов, первый становится COM1; запись tcp://УЗЕЛ:ПОРТ
                        достигает табло за сервером последовательного порта
  LUMORA_TEST_DEVICES   папка, записи которой изображают последовательные устройства
                        машины, чтобы испытать список портов
</translation>
    </message>
</context>
<context>
    <name>ComposerLists</name>
    <message>
        <source>Running</source>
        <translation>Бегущая строка</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Move Up/Down</source>
        <translation>Вверх/вниз</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статично</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Clock (hh:mm)</source>
        <translation>Часы (чч:мм)</translation>
    </message>
    <message>
        <source>Clock (hh:mm:ss)</source>
        <translation>Часы (чч:мм:сс)</translation>
    </message>
    <message>
        <source>Anim clock (hh:mm:ss)</source>
        <translation>Аним. (чч:мм:сс)</translation>
    </message>
    <message>
        <source>Clock (hh:mm day)</source>
        <translation>Часы (чч:мм день)</translation>
    </message>
    <message>
        <source>Date (dd.mm)</source>
        <translation>Дата (дд.мм)</translation>
    </message>
    <message>
        <source>Date (dd.mm day)</source>
        <translation>Дата (дд.мм день)</translation>
    </message>
    <message>
        <source>Date (dd.mm.yy)</source>
        <translation>Дата (дд.мм.гг)</translation>
    </message>
    <message>
        <source>Date (dd/mm)</source>
        <translation>Дата (дд/мм)</translation>
    </message>
    <message>
        <source>Date (dd/mm/yy)</source>
        <translation>Дата (дд/мм/гг)</translation>
    </message>
    <message>
        <source>Date (dd Month)</source>
        <translation>Дата (дд месяц)</translation>
    </message>
    <message>
        <source>Day (2 lett.)</source>
        <translation>День (2 буквы)</translation>
    </message>
    <message>
        <source>Day (3 lett.)</source>
        <translation>День (3 буквы)</translation>
    </message>
    <message>
        <source>Outside Temp.</source>
        <translation>Темп. снаружи</translation>
    </message>
    <message>
        <source>Inside Temp.</source>
        <translation>Темп. внутри</translation>
    </message>
    <message>
        <source>Custom text:</source>
        <translation>Свой текст:</translation>
    </message>
</context>
<context>
    <name>DisplayWords</name>
    <message>
        <source>The device %1 belongs to the group &quot;%2&quot;: add your user to that group and log in again.</source>
        <translation>Устройство %1 принадлежит группе «%2»: добавьте своего пользователя в эту группу и войдите в систему заново.</translation>
    </message>
    <message>
        <source>The new message will overwrite the old one!</source>
        <translation>Новое сообщение заменит старое!</translation>
    </message>
    <message>
        <source>Message is read successfully!</source>
        <translation>Сообщение успешно прочитано!</translation>
    </message>
    <message>
        <source>It is marked as Deleted!</source>
        <translation>Оно помечено как удалённое!</translation>
    </message>
    <message>
        <source>Message %1 deleted!</source>
        <translation>Сообщение %1 удалено!</translation>
    </message>
    <message>
        <source>Possible reasons:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>1) The display must be in PC mode. (Menu Config -&gt; Conn. PC...)</source>
        <translation>1) Табло должно быть в режиме ПК. (Меню Config -&gt; Conn. PC...)</translation>
    </message>
    <message>
        <source>2) Assigned COM port is not correct.</source>
        <translation>2) Выбран не тот COM-порт.</translation>
    </message>
    <message>
        <source>Selected port is not exist.</source>
        <translation>Выбранного порта нет.</translation>
    </message>
    <message>
        <source>Selected port is in use.</source>
        <translation>Выбранный порт занят.</translation>
    </message>
    <message>
        <source>Access to the selected port is denied.</source>
        <translation>Доступ к выбранному порту запрещён.</translation>
    </message>
    <message>
        <source>The display is not responding!</source>
        <translation>Табло не отвечает!</translation>
    </message>
    <message>
        <source>The display is connected!</source>
        <translation>Табло подключено!</translation>
    </message>
    <message>
        <source>The text field is empty!</source>
        <translation>Поле сообщения пусто!</translation>
    </message>
    <message>
        <source>Data is sent successfully!</source>
        <translation>Данные успешно отправлены!</translation>
    </message>
    <message>
        <source>Error! Data is not sent successfully!</source>
        <translation>Ошибка! Данные не отправлены!</translation>
    </message>
    <message>
        <source>Error! Message is not read successfully!</source>
        <translation>Ошибка! Сообщение не прочитано!</translation>
    </message>
    <message>
        <source>Error! The message is not delete successfully!</source>
        <translation>Ошибка! Сообщение не удалено!</translation>
    </message>
    <message>
        <source>Please, try again!</source>
        <translation>Пожалуйста, попробуйте ещё раз!</translation>
    </message>
    <message>
        <source>No serial port was found.</source>
        <translation>Последовательный порт не найден.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Only its owner may open the device %1: a udev rule or the administrator can give you access.</source>
        <translation>Открыть устройство %1 может только его владелец: доступ может дать правило udev или администратор.</translation>
    </message>
    <message>
        <source>Only its owner, %1, may open the device %2: a udev rule or the administrator can give you access.</source>
        <translation>Открыть устройство %2 может только его владелец, %1: доступ может дать правило udev или администратор.</translation>
    </message>
</context>
<context>
    <name>MessageFile</name>
    <message>
        <source>Unable to open %1 !</source>
        <translation>Не удаётся открыть %1 !</translation>
    </message>
    <message>
        <source>Unable to save %1 !</source>
        <translation>Не удаётся сохранить %1 !</translation>
    </message>
</context>
<context>
    <name>MessageNotes</name>
    <message>
        <source>Byte 0x%1 is no character: shown as a box.</source>
        <translation>Байт 0x%1 — не символ: показан квадратиком.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no code the display is known to take: shown as text.</source>
        <translation>«%1» — не известный табло код: показан как текст.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits with nothing before it to hold: shown as text.</source>
        <translation>«%1» — пауза, а перед ней нечего держать: показан как текст.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no content code the display is known to take: shown as text.</source>
        <translation>«%1» — не известный табло код содержимого: показан как текст.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is wider than the panel&apos;s %2 characters: cut at its right edge.</source>
        <translation>«%1» шире панели в %2 симв.: обрезано по правому краю.</translation>
    </message>
</context>
<context>
    <name>PanelRules</name>
    <message>
        <source>The custom text is longer than 8 symbols! Only Running text effect is available.</source>
        <translation>Свой текст длиннее 8 символов! Доступен только эффект «Бегущая строка».</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>(gone)</source>
        <translation>(отключён)</translation>
    </message>
    <message>
        <source>(in use)</source>
        <translation>(занят)</translation>
    </message>
</context>
<context>
    <name>lumora::DisplayOperations</name>
    <message>
        <source>This command will return the display in Normal mode!</source>
        <translation>Эта команда вернёт табло в обычный режим!</translation>
    </message>
    <message>
        <source>The PC connection will be lost and the IR remote control will be activated again!</source>
        <translation>Связь с ПК прервётся, и снова заработает ИК-пульт!</translation>
    </message>
    <message>
        <source>The selected message will be deleted!</source>
        <translation>Выбранное сообщение будет удалено!</translation>
    </message>
    <message>
        <source>A previous command is in progress. Please wait!</source>
        <translation>Предыдущая команда ещё выполняется. Подождите!</translation>
    </message>
</context>
<context>
    <name>lumora::FieldPreview</name>
    <message>
        <source>preset %1</source>
        <translation>шаблон %1</translation>
    </message>
    <message>
        <source>the message field</source>
        <translation>поле сообщения</translation>
    </message>
</context>
<context>
    <name>lumora::Main_Form1</name>
    <message>
        <source>The connection is still active!</source>
        <translation>Соединение всё ещё активно!</translation>
    </message>
    <message>
        <source>Do you want to disconnect and return display in Normal mode before exit?</source>
        <translation>Отключиться и вернуть табло в обычный режим перед выходом?</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Messages (*.msg)</source>
        <translation>Сообщения (*.msg)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save Message As...</source>
        <translation>Сохранить сообщение как...</translation>
    </message>
    <message>
        <source>Message file (*.msg)</source>
        <translation>Файл сообщения (*.msg)</translation>
    </message>
    <message>
        <source>Replace?</source>
        <translation>Заменить?</translation>
    </message>
    <message>
        <source>%1 already exists!</source>
        <translation>%1 уже существует!</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>Load Message field from file</source>
        <translation>Загрузить поле сообщения из файла</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Save Message field to file</source>
        <translation>Сохранить поле сообщения в файл</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>Select COM port</source>
        <translation>Выберите COM-порт</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Connect/Test</source>
        <translation>Связь/Тест</translation>
    </message>
    <message>
        <source>Connect to Display or Test the connection</source>
        <translation>Подключиться к табло или проверить связь</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disconnect from Display and return it in Normal mode</source>
        <translation>Отключиться от табло и вернуть его в обычный режим</translation>
    </message>
    <message>
        <source>The message as the display will play it. Click, or press %1, to see it larger.</source>
        <translation>Сообщение так, как его покажет табло. Щёлкните или нажмите %1, чтобы увидеть крупнее.</translation>
    </message>
    <message>
        <source>LED display</source>
        <translation>Светодиодное табло</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Ячейка:</translation>
    </message>
    <message>
        <source>Select number of message</source>
        <translation>Выберите номер сообщения</translation>
    </message>
    <message>
        <source>Message slot</source>
        <translation>Ячейка сообщения</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Read Message from EEPROM</source>
        <translation>Прочитать сообщение из EEPROM</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Write the message into EEPROM</source>
        <translation>Записать сообщение в EEPROM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mark selected message in EEPROM as Inactive</source>
        <translation>Пометить выбранное сообщение в EEPROM как неактивное</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Message field contains text and commands</source>
        <translation>Поле сообщения содержит текст и команды</translation>
    </message>
    <message>
        <source>Message field</source>
        <translation>Поле сообщения</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Эффект:</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Выберите эффект</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Contain:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Choose the type of data</source>
        <translation>Выберите вид данных</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Type the custom text</source>
        <translation>Введите свой текст</translation>
    </message>
    <message>
        <source>Custom text</source>
        <translation>Свой текст</translation>
    </message>
    <message>
        <source>Wait:</source>
        <translation>Пауза:</translation>
    </message>
    <message>
        <source>Choose how long the message will be holded</source>
        <translation>Выберите, сколько секунд держать сообщение</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add a command to the message field</source>
        <translation>Добавить команду в поле сообщения</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Add one space to the message field</source>
        <translation>Добавить один пробел в поле сообщения</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear all message field</source>
        <translation>Очистить всё поле сообщения</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Preset Messages</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Load 1 of 10 predefined messages</source>
        <translation>Загрузить одно из 10 готовых сообщений</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open Message...</source>
        <translation>&amp;Открыть сообщение...</translation>
    </message>
    <message>
        <source>Save Message &amp;As...</source>
        <translation>&amp;Сохранить сообщение как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>О&amp;чистить всё</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Выделить всё</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Upload from Display</source>
        <translation>&amp;Прочитать с табло</translation>
    </message>
    <message>
        <source>Down&amp;load to Display</source>
        <translation>&amp;Записать в табло</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Lumora</source>
        <translation>&amp;О программе Lumora</translation>
    </message>
</context>
<context>
    <name>lumora::PanelView</name>
    <message>
        <source>Display panel</source>
        <translation>Панель табло</translation>
    </message>
</context>
<context>
    <name>lumora::PreviewWindow</name>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>С&amp;начала</translation>
    </message>
    <message>
        <source>These settings could not be kept for the next start: the configuration folder cannot be written.</source>
        <translation>Эти настройки не сохранятся до следующего запуска: в папку настроек нельзя записать.</translation>
    </message>
    <message>
        <source>Lumora preview</source>
        <translation>Lumora: просмотр</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> симв.</translation>
    </message>
    <message>
        <source>How many characters the display shows side by side</source>
        <translation>Сколько символов табло показывает в ряд</translation>
    </message>
    <message>
        <source>What the outside thermometer reads</source>
        <translation>Что показывает наружный термометр</translation>
    </message>
    <message>
        <source>What the inside thermometer reads</source>
        <translation>Что показывает внутренний термометр</translation>
    </message>
    <message>
        <source>Hold the picture where it is</source>
        <translation>Остановить картинку на месте</translation>
    </message>
    <message>
        <source>Play the message from its beginning</source>
        <translation>Показать сообщение с начала</translation>
    </message>
    <message>
        <source>Panel &amp;width:</source>
        <translation>&amp;Ширина панели:</translation>
    </message>
    <message>
        <source>&amp;Outside:</source>
        <translation>&amp;Снаружи:</translation>
    </message>
    <message>
        <source>&amp;Inside:</source>
        <translation>&amp;Внутри:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Показывается %1.</translation>
    </message>
    <message>
        <source>The display is known to play all of it as shown.</source>
        <translation>Табло покажет всё так, как здесь.</translation>
    </message>
</context>
<context>
    <name>lumora::SimulatorWindow</name>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Thermometers: outside %1, inside %2</source>
        <translation>Термометры: снаружи %1, внутри %2</translation>
    </message>
    <message>
        <source>&amp;Play all</source>
        <translation>&amp;Показать все</translation>
    </message>
    <message>
        <source>Lumora display simulator</source>
        <translation>Имитатор табло Lumora</translation>
    </message>
    <message>
        <source>Play the active slots in slot order, over and over</source>
        <translation>Показывать активные ячейки по порядку, снова и снова</translation>
    </message>
    <message>
        <source>Lumora&apos;s port: %1</source>
        <translation>Порт для Lumora: %1</translation>
    </message>
</context>
<context>
    <name>lumora::SlotList</name>
    <message>
        <source>active</source>
        <translation>активна</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалена</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуста</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Message slots</source>
        <translation>Ячейки сообщений</translation>
    </message>
</context>
<context>
    <name>lumora::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Simple tool for entering text messages on
Dot matrix LED running display</source>
        <translation>Простая программа для ввода сообщений
на светодиодное табло бегущей строки</translation>
    </message>
    <message>
        <source>Lumora is free software under the GNU General Public License, version 3 or later.
It comes with no warranty of any kind.</source>
        <translation>Lumora — свободная программа под лицензией GNU General Public License версии 3 или более поздней.
Она поставляется без каких-либо гарантий.</translation>
    </message>
</context>
<context>
    <name>lumora::frm_BuiltNum</name>
    <message>
        <source>Preset Messages Selection</source>
        <translation>Выбор шаблона</translation>
    </message>
    <message>
        <source>Preset message</source>
        <translation>Шаблон сообщения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>lumoractl</name>
    <message>
        <source>--port wants COMn, a device path or tcp://HOST:PORT.</source>
        <translation>--port ждёт COMn, путь к устройству или tcp://УЗЕЛ:ПОРТ.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Команда не указана.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Неизвестная команда «%1».</translation>
    </message>
    <message>
        <source>%1 wants more arguments.</source>
        <translation>%1: не хватает аргументов.</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;; put a text with spaces in quotes.</source>
        <translation>%1 не принимает аргумент «%2»; текст с пробелами заключите в кавычки.</translation>
    </message>
    <message>
        <source>--%1 goes with %2, not with %3.</source>
        <translation>--%1 относится к %2, а не к %3.</translation>
    </message>
    <message>
        <source>Usage: lumoractl [--port COMn|DEVICE|ADDRESS] [--json] [--quiet] COMMAND [ARGS]

Works the ten message slots of the LED running-text display from a script, over the
same serial link as Lumora&apos;s window. The display must be in PC mode. read prints a
text without the padding the display adds (--raw keeps it); backup keeps exactly
what the display holds, so that restore puts back the same bytes.

</source>
        <translation>Вызов: lumoractl [--port COMn|УСТРОЙСТВО|АДРЕС] [--json] [--quiet] КОМАНДА [АРГУМЕНТЫ]

Работает с десятью ячейками сообщений светодиодного табло бегущей строки из
сценариев, по той же последовательной линии, что и окно Lumora. Табло должно быть
в режиме ПК. read выводит текст без пробелов, которыми его дополняет табло (--raw
их оставляет); backup сохраняет в точности то, что хранит табло, чтобы restore
вернул те же байты.

</translation>
    </message>
    <message>
        <source>Commands:
  ports                        the serial ports as the window numbers them
  test                         does the display answer? (Connect/Test)
  read SLOT [-o FILE] [--raw]  print a slot&apos;s message (slots 1 to 10) and its status
  write SLOT TEXT              write TEXT into a slot
  write SLOT -f FILE           ... the first line of a message file (.msg)
  write SLOT -                 ... one line of standard input
  delete SLOT                  mark a slot deleted
  normal                       put the display back into its normal mode (Disconnect)
  backup DIR [--force]         save all ten slots with their status into DIR
  restore DIR                  write a backup back: the texts and the deleted marks
  compose --effect E --content C [--wait N] [--custom TEXT]
                               print the command fragment Add would append

</source>
        <translation>Команды:
  ports                        последовательные порты в нумерации окна
  test                         отвечает ли табло? (Связь/Тест)
  read ЯЧЕЙКА [-o ФАЙЛ] [--raw]
                               вывести сообщение ячейки (ячейки 1–10) и её состояние
  write ЯЧЕЙКА ТЕКСТ           записать ТЕКСТ в ячейку
  write ЯЧЕЙКА -f ФАЙЛ         ... первую строку файла сообщения (.msg)
  write ЯЧЕЙКА -               ... одну строку стандартного ввода
  delete ЯЧЕЙКА                пометить ячейку удалённой
  normal                       вернуть табло в обычный режим (Отключить)
  backup ПАПКА [--force]       сохранить все десять ячеек с их состоянием в ПАПКУ
  restore ПАПКА                записать копию обратно: тексты и пометки удаления
  compose --effect Э --content С [--wait N] [--custom ТЕКСТ]
                               вывести фрагмент команды, который добавила бы
                               кнопка «Добавить»

</translation>
    </message>
    <message>
        <source>Options:
  -p, --port PORT         COMn as the window numbers the ports, a device path, or
                          tcp://HOST:PORT for a display behind a serial server;
                          without it, the one the window selects at start-up
                          (LUMORA_PORTS is honoured)
  --json                  print one JSON object on standard output instead
  -q, --quiet             no messages but errors
  -o, --output FILE       read: save the message as a message file
  --raw                   read: keep the padding the display adds to the text
  -f, --file FILE         write: take the message from a message file
  --force                 backup: replace a backup already in DIR
  --effect, --content     compose: names as in the window&apos;s lists, whatever the
                          case, or short forms: running, move-up, clock-hh-mm,
                          date-dd.mm, outside-temp, custom, ...
  --wait N                compose: 0 to 99 (default 0)
  --custom TEXT           compose: the text of --content custom
  -h, --help              this text

</source>
        <translation>Параметры:
  -p, --port ПОРТ         COMn в нумерации окна, путь к устройству или
                          tcp://УЗЕЛ:ПОРТ для табло за сервером последовательного
                          порта; без него — порт, который окно выбирает при запуске
                          (с учётом LUMORA_PORTS)
  --json                  вместо этого вывести один объект JSON на стандартный
                          вывод; с ним lumoractl говорит по-английски
  -q, --quiet             никаких сообщений, кроме ошибок
  -o, --output ФАЙЛ       read: сохранить сообщение в файл сообщения
  --raw                   read: оставить пробелы, которыми табло дополняет текст
  -f, --file ФАЙЛ         write: взять сообщение из файла сообщения
  --force                 backup: заменить копию, уже лежащую в ПАПКЕ
  --effect, --content     compose: имена как в списках окна (по-английски или
                          по-русски), в любом регистре, или краткие: running,
                          move-up, clock-hh-mm, date-dd.mm, outside-temp, custom, ...
  --wait N                compose: от 0 до 99 (по умолчанию 0)
  --custom ТЕКСТ          compose: текст для --content custom
  -h, --help              эта справка

</translation>
    </message>
    <message>
        <source>No slot was written.</source>
        <translation>Ни одна ячейка не записана.</translation>
    </message>
    <message>
        <source>Slots written: %1.</source>
        <translation>Записаны ячейки: %1.</translation>
    </message>
    <message>
        <source>Reading slot %1 of %2</source>
        <translation>Чтение ячейки %1 из %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Slot %1 could not be backed up; nothing was written to %2.</source>
        <translation>Ячейку %1 не удалось сохранить; в %2 ничего не записано.</translation>
    </message>
    <message>
        <source>Backed up %1 slots into %2: %3 active, %4 deleted.</source>
        <translation>В %2 сохранено ячеек: %1 (активных: %3, удалённых: %4).</translation>
    </message>
    <message>
        <source>Writing slot %1 of %2</source>
        <translation>Запись ячейки %1 из %2</translation>
    </message>
    <message>
        <source>Slot %1 was written but not marked as deleted.</source>
        <translation>Ячейка %1 записана, но не помечена удалённой.</translation>
    </message>
    <message>
        <source>Slot %1 was not written.</source>
        <translation>Ячейка %1 не записана.</translation>
    </message>
    <message>
        <source>Slot %1 written.</source>
        <translation>Ячейка %1 записана.</translation>
    </message>
    <message>
        <source>Slot %1 written and marked as deleted.</source>
        <translation>Ячейка %1 записана и помечена удалённой.</translation>
    </message>
    <message>
        <source>Restored %1 slots from %2.</source>
        <translation>Из %2 восстановлено ячеек: %1.</translation>
    </message>
    <message>
        <source>%1 is no Lumora backup: it holds no %2.</source>
        <translation>%1 — не резервная копия Lumora: в ней нет %2.</translation>
    </message>
    <message>
        <source>%1 is no Lumora backup manifest of version %2.</source>
        <translation>%1 — не опись резервной копии Lumora версии %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: it lists slot &quot;%2&quot; with status &quot;%3&quot;.</source>
        <translation>Файл %1 повреждён: в нём указана ячейка «%2» с состоянием «%3».</translation>
    </message>
    <message>
        <source>%1 is incomplete: slot %2 is missing.</source>
        <translation>В %1 не хватает ячейки %2.</translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>%1 holds a backup already; --force replaces it.</source>
        <translation>В %1 уже есть резервная копия; --force заменит её.</translation>
    </message>
    <message>
        <source>Unable to create the folder %1 !</source>
        <translation>Не удаётся создать папку %1 !</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Папки %1 нет.</translation>
    </message>
    <message>
        <source>%1 is incomplete: %2 is missing.</source>
        <translation>В %1 не хватает %2.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Стандартный ввод</translation>
    </message>
    <message>
        <source>The message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>write wants one of TEXT, -f FILE or -.</source>
        <translation>write ждёт одно из: ТЕКСТ, -f ФАЙЛ или -.</translation>
    </message>
    <message>
        <source>--wait wants a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--wait ждёт число от 0 до %1, а не «%2».</translation>
    </message>
    <message>
        <source>The custom text is %1 characters long; at most %2 fit in a message.</source>
        <translation>В своём тексте %1 симв.; в сообщение помещается не больше %2.</translation>
    </message>
    <message>
        <source>The custom text</source>
        <translation>Свой текст</translation>
    </message>
    <message>
        <source>compose wants --effect and --content.</source>
        <translation>compose ждёт --effect и --content.</translation>
    </message>
    <message>
        <source>There is no effect &quot;%1&quot;; the effects are %2.</source>
        <translation>Эффекта «%1» нет; есть эффекты: %2.</translation>
    </message>
    <message>
        <source>There is no content &quot;%1&quot;; the contents are %2.</source>
        <translation>Содержимого «%1» нет; есть такие: %2.</translation>
    </message>
    <message>
        <source>--custom goes with --content custom.</source>
        <translation>--custom относится к --content custom.</translation>
    </message>
    <message>
        <source>The ports could not be listed: %1 (error %2).</source>
        <translation>Не удалось перечислить порты: %1 (ошибка %2).</translation>
    </message>
    <message>
        <source>The display answered %1 instead of &quot;O&quot;.</source>
        <translation>Табло ответило %1 вместо &quot;O&quot;.</translation>
    </message>
    <message>
        <source>The serial port failed: %1 (error %2).</source>
        <translation>Сбой последовательного порта: %1 (ошибка %2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>the display did not answer in time</source>
        <translation>табло не ответило вовремя</translation>
    </message>
    <message>
        <source>the display answered, but not as expected</source>
        <translation>табло ответило, но не так, как ожидалось</translation>
    </message>
    <message>
        <source>no such port, or no serial port at all</source>
        <translation>нет такого порта или нет ни одного последовательного порта</translation>
    </message>
    <message>
        <source>another program holds the port</source>
        <translation>порт занят другой программой</translation>
    </message>
    <message>
        <source>you may not open the port&apos;s device</source>
        <translation>нет прав открыть устройство порта</translation>
    </message>
    <message>
        <source>bad usage: an unknown command or option, no such slot</source>
        <translation>неверный вызов: неизвестная команда или параметр, нет такой ячейки</translation>
    </message>
    <message>
        <source>bad data: a text the display cannot hold, a folder that is no whole backup</source>
        <translation>неверные данные: текст, который табло не примет, папка без полной резервной копии</translation>
    </message>
    <message>
        <source>an input file or folder is missing or unreadable</source>
        <translation>входного файла или папки нет, или их нельзя прочитать</translation>
    </message>
    <message>
        <source>an output file cannot be written, or the folder holds a backup already</source>
        <translation>выходной файл нельзя записать, или в папке уже есть резервная копия</translation>
    </message>
    <message>
        <source>the serial line failed otherwise (a lost line, a device that is no serial port)</source>
        <translation>иной сбой последовательной линии (линия потеряна, устройство — не последовательный порт)</translation>
    </message>
    <message>
        <source>Try &apos;lumoractl --help&apos;.</source>
        <translation>Справка: lumoractl --help</translation>
    </message>
    <message>
        <source>There is no slot &quot;%1&quot;: the slots are 1 to %2.</source>
        <translation>Ячейки «%1» нет: ячейки — от 1 до %2.</translation>
    </message>
    <message>
        <source>%1 holds a line break at position %2; a message is one line.</source>
        <translation>%1 содержит перевод строки в позиции %2; сообщение — одна строка.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; (U+%3) at position %4, which the display cannot show.</source>
        <translation>%1 содержит «%2» (U+%3) в позиции %4, а табло не может его показать.</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a slot holds at most %3.</source>
        <translation>%1: %2 симв.; в ячейку помещается не больше %3.</translation>
    </message>
    <message>
        <source>%1 holds no message.</source>
        <translation>%1 не содержит сообщения.</translation>
    </message>
    <message>
        <source>Unable to read standard input.</source>
        <translation>Не удаётся прочитать стандартный ввод.</translation>
    </message>
    <message>
        <source>Standard input is not UTF-8 text; a message file goes with -f.</source>
        <translation>Стандартный ввод — не текст в UTF-8; файл сообщения передаётся через -f.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>backup and restore stop after the slot at hand on SIGINT, SIGTERM or SIGHUP and say
which slots they wrote; a backup stopped writes nothing.

Exit status:
</source>
        <translation>backup и restore по SIGINT, SIGTERM или SIGHUP останавливаются после текущей ячейки
и сообщают, какие ячейки записали; остановленный backup ничего не записывает.

Коды выхода:
</translation>
    </message>
    <message>
        <source>Stopped by %1 %2.</source>
        <translation>Остановлено сигналом %1 %2.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>В %1 ничего не записано.</translation>
    </message>
    <message>
        <source>before slot %1</source>
        <translation>перед ячейкой %1</translation>
    </message>
    <message>
        <source>after reading the slots</source>
        <translation>после чтения ячеек</translation>
    </message>
    <message>
        <source>The old backup could not be removed; it is in %1.</source>
        <translation>Старую резервную копию не удалось удалить; она в %1.</translation>
    </message>
    <message>
        <source>Changed since the backup: %1.</source>
        <translation>Изменены после резервного копирования: %1.</translation>
    </message>
    <message>
        <source>is a link</source>
        <translation>— ссылка</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>— папка</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>— не обычный файл</translation>
    </message>
    <message>
        <source>%1 is a link to nothing; a backup makes no folder there.</source>
        <translation>%1 — ссылка в никуда; резервная копия не создаёт там папку.</translation>
    </message>
    <message>
        <source>%1 %2; a backup writes no file in its place.</source>
        <translation>%1 %2; резервная копия не пишет на его место файл.</translation>
    </message>
    <message>
        <source>%1 holds %2 beside its backup; --force replaces only a folder that holds nothing but a backup.</source>
        <translation>В %1 рядом с резервной копией лежит %2; --force заменяет только папку, в которой нет ничего, кроме резервной копии.</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1 !</source>
        <translation>Не удаётся создать папку в %1 !</translation>
    </message>
    <message>
        <source>Unable to put the new backup in the place of %1 !</source>
        <translation>Не удаётся поставить новую резервную копию на место %1 !</translation>
    </message>
    <message>
        <source>%1 is a link; a backup holds regular files only.</source>
        <translation>%1 — ссылка; в резервной копии только обычные файлы.</translation>
    </message>
    <message>
        <source>%1 is no regular file; a backup holds regular files only.</source>
        <translation>%1 — не обычный файл; в резервной копии только обычные файлы.</translation>
    </message>
    <message>
        <source>Unable to create a folder beside %1 !</source>
        <translation>Не удаётся создать папку рядом с %1 !</translation>
    </message>
    <message>
        <source>%1 is larger than a backup manifest can be: at most %2 bytes.</source>
        <translation>%1 больше, чем может быть опись резервной копии: не более %2 байт.</translation>
    </message>
    <message>
        <source>%1 is damaged: slot %2 has no SHA-256 digest but &quot;%3&quot;.</source>
        <translation>Файл %1 повреждён: у ячейки %2 не дайджест SHA-256, а «%3».</translation>
    </message>
    <message>
        <source>%1 is larger than a slot file can be: at most %2 bytes.</source>
        <translation>%1 больше, чем может быть файл ячейки: не более %2 байт.</translation>
    </message>
    <message>
        <source>%1 holds more than one line; a slot file holds one message.</source>
        <translation>В %1 больше одной строки; файл ячейки содержит одно сообщение.</translation>
    </message>
    <message>
        <source>The display answered %1 instead of a stored message of %2 bytes.</source>
        <translation>Табло ответило %1 вместо сохранённого сообщения из %2 байт.</translation>
    </message>
    <message>
        <source>stopped by SIGHUP after the slot at hand</source>
        <translation>остановлено SIGHUP после текущей ячейки</translation>
    </message>
    <message>
        <source>stopped by SIGINT (Ctrl+C) after the slot at hand</source>
        <translation>остановлено SIGINT (Ctrl+C) после текущей ячейки</translation>
    </message>
    <message>
        <source>stopped by SIGTERM after the slot at hand</source>
        <translation>остановлено SIGTERM после текущей ячейки</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1: пусто.</translation>
    </message>
    <message>
        <source>Standard input is longer than a message can be: at most %1 bytes.</source>
        <translation>Стандартный ввод длиннее, чем может быть сообщение: не более %1 байт.</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>занят</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободен</translation>
    </message>
    <message>
        <source>The ports there are: %1.</source>
        <translation>Есть такие порты: %1.</translation>
    </message>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 симв.)</translation>
    </message>
    <message>
        <source>%1 … (%2 bytes)</source>
        <translation>%1 … (%2 байт)</translation>
    </message>
</context>
</TS>
