-- Twin of morse_code.kivs: sentences written in Morse code, a blank between two letters and
-- / between two words, then read back by looking each sign up in the table.
local morse = { ".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..", ".---", "-.-", ".-..",
  "--", "-.", "---", ".--.", "--.-", ".-.", "...", "-", "..-", "...-", ".--", "-..-", "-.--", "--..",
  "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----." }
local phrases = {
  "RENDEZ VOUS A LA GARE DU NORD A 18 HEURES 45",
  "LE NAVIRE ARRIVE AU PORT DEMAIN MATIN PAR GROS TEMPS",
  "ENVOYEZ 250 LITRES D EAU ET 12 CAISSES DE VIVRES",
  "SOS NOUS PERDONS DE LA VITESSE POSITION 47 NORD 3 OUEST",
}

local function ecrire(clair)
  local signes = {}
  for i = 1, #clair do
    local c = clair:byte(i)
    if c == 32 then
      signes[i] = "/"
    elseif c < 65 then
      signes[i] = morse[c - 21]
    else
      signes[i] = morse[c - 64]
    end
  end
  return table.concat(signes, " ")
end

local function lire(code)
  local lettres = {}
  for signe in code:gmatch("%S+") do
    if signe == "/" then
      lettres[#lettres + 1] = " "
    else
      local trouve
      for i = 1, #morse do
        if morse[i] == signe then trouve = i end
      end
      lettres[#lettres + 1] = string.char(trouve > 26 and trouve + 21 or trouve + 64)
    end
  end
  return table.concat(lettres)
end

local signes, relues = 0, 0
local lu
for tour = 1, 150 do
  for _, clair in ipairs(phrases) do
    local code = ecrire(clair)
    signes = signes + #code
    lu = lire(code)
    if lu == clair then relues = relues + 1 end
  end
end
print("signes=" .. signes)
print("relues=" .. relues)
print("lu$=" .. lu)
