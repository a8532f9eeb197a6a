-- Twin of toy_interpreter.kivs: a machine of 26 registers a to z running a program written
-- as text, one instruction between two "/", that counts and adds the primes below m by
-- trial division; read once, then run for m = 600, 1,200 ... 3,600.
local source = "set n 2/set c 0/set s 0/set d 2/set t d/mul t d/sgt t n/jnz t 14/set t n/mod t d/"
  .. "jnz t 12/jmp 16/add d 1/jmp 4/add c 1/add s n/add n 1/set t n/slt t m/jnz t 3/end/"

local function operande(mot)
  if mot == nil then return 0, false end
  if mot:match("^%a") then return mot:byte() - 97, true end
  return tonumber(mot), false
end

local programme = {}
for ligne in source:gmatch("([^/]+)/") do
  local nom, a, b = ligne:match("^(%a+)%s*(%S*)%s*(%S*)$")
  local premier = operande(a ~= "" and a or nil)
  local second, registre = operande(b ~= "" and b or nil)
  programme[#programme + 1] = { nom = nom, premier = premier, second = second, registre = registre }
end

local pas = 0
local function executer(r)
  local pc = 1
  while true do
    pas = pas + 1
    local i = programme[pc]
    local nom, a = i.nom, i.premier
    local v = i.second
    if i.registre then v = r[v] end
    pc = pc + 1
    if nom == "set" then r[a] = v
    elseif nom == "add" then r[a] = r[a] + v
    elseif nom == "sub" then r[a] = r[a] - v
    elseif nom == "mul" then r[a] = r[a] * v
    elseif nom == "mod" then r[a] = r[a] % v
    elseif nom == "sgt" then r[a] = r[a] > v and 1 or 0
    elseif nom == "slt" then r[a] = r[a] < v and 1 or 0
    elseif nom == "jnz" then
      if r[a] ~= 0 then pc = v + 1 end
    elseif nom == "jmp" then pc = a + 1
    else break
    end
  end
end

local premiers, sommes = 0, 0
for k = 1, 6 do
  local registres = {}
  for r = 0, 25 do registres[r] = 0 end
  registres[12] = 600 * k
  executer(registres)
  premiers = premiers + registres[2]
  sommes = sommes + registres[18]
end
print("instructions=" .. #programme)
print("pas=" .. pas)
print("premiers=" .. premiers)
print("sommes=" .. sommes)
