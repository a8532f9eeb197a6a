-- Twin of base64_codec.kivs: texts of 20 to 89 characters written in base 64, three bytes
-- as four characters, with = for the bytes missing at the end, then read back.
local phrases = {
  "Portez ce vieux whisky au juge blond qui fume une pipe en bois d olivier pres du feu de la cheminee",
  "Le coeur a ses raisons que la raison ne connait point: on le sait en mille choses",
  "Ce que l on concoit bien s enonce clairement et les mots pour le dire arrivent aisement",
  "1789-2026: deux siecles et plus de calculs / 64 signes + le signe egal pour finir",
}
local alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
local valeur = {}
for i = 1, 64 do valeur[alphabet:byte(i)] = i - 1 end

local function coder(texte)
  local parts = {}
  for i = 1, #texte, 3 do
    local a, b, c = texte:byte(i, i + 2)
    local n = a * 65536 + (b or 0) * 256 + (c or 0)
    local octets = c and 3 or (b and 2 or 1)
    local groupe = {}
    for k = 1, octets + 1 do
      local v = (n >> (6 * (4 - k))) & 63
      groupe[k] = alphabet:sub(v + 1, v + 1)
    end
    parts[#parts + 1] = table.concat(groupe) .. string.rep("=", 3 - octets)
  end
  return table.concat(parts)
end

local function decoder(code)
  local parts = {}
  for i = 1, #code, 4 do
    local n, octets = 0, -1
    for k = i, i + 3 do
      local c = code:byte(k)
      local v = 0
      if c ~= 61 then
        v = valeur[c]
        octets = octets + 1
      end
      n = n * 64 + v
    end
    for k = 1, octets do
      parts[#parts + 1] = string.char((n >> (8 * (3 - k))) & 255)
    end
  end
  return table.concat(parts)
end

local graine, ecrits, relus = 64, 0, 0
local code, clair
for tour = 1, 1500 do
  graine = (graine * 8121 + 28411) % 134456
  local texte = phrases[graine % 4 + 1]:sub(1, 20 + (graine // 4) % 70)
  code = coder(texte)
  ecrits = ecrits + #code
  clair = decoder(code)
  if clair == texte then relus = relus + 1 end
end
print("ecrits=" .. ecrits)
print("relus=" .. relus)
print("code$=" .. code)
