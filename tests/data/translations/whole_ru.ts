<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>C</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>Сохранён %1 из одного элемента.</numerusform>
            <numerusform>Сохранено %1 из %n элементов.</numerusform>
            <numerusform>Сохранено %1 из %n элементов.</numerusform>
        </translation>
    </message>
</context>
</TS>
